/*
 * Holds the state of one meeting session and announces changes to it through signals. It also
 * enforces the meeting's locks on the local user: it listens to the participant list and, when a
 * role or the local presenter flag changes, works out again which locks apply and sends them all.
 */
#include "model/UserSession.h"

#include <QJsonValue>

#include "core/VideoProfile.h"
#include "core/VideoProfileManager.h"
#include "model/Config.h"
#include "model/LockSettings.h"
#include "model/presentation/PresentationList.h"

namespace {
// The script-style truth of a JSON value: missing, null, false, 0, NaN and "" are false.
bool truthy(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // NaN is the one number that differs from itself, so the first test rules it out.
        return d == d && d != 0;
    }
    case QJsonValue::String: return !v.toString().isEmpty();
    case QJsonValue::Object:
    case QJsonValue::Array: return true;
    default: return false;
    }
}
}  // namespace

UserSession::UserSession()
    : userList_(std::make_shared<UserList>()),
      guestList_(std::make_shared<UserList>()),
      presentationList_(std::make_shared<PresentationList>()),
      videoProfileManager_(std::make_shared<VideoProfileManager>()),
      lockSettings_(std::make_shared<LockSettings>()),
      globalVideoProfile_(videoProfileManager_->defaultVideoProfile()) {
    // First listener of the participant list, so the locks have been re-sent before any page
    // or control hears of a role or presenter change.
    userList_->userChangeSignal().add(this, &UserSession::onParticipantChange);
}

// The list is shared and may outlive the session, so the listener has to be taken off.
UserSession::~UserSession() { userList_->userChangeSignal().remove(this, &UserSession::onParticipantChange); }

void UserSession::setUserId(const QString& id) {
    userId_ = id;
    // The id also goes to the local user record, because UserList::addUser recognises the local
    // user by comparing ids with it.
    userList_->me()->setUserID(id);
}

void UserSession::setDeskshareConnection(std::shared_ptr<IDeskshareConnection> c) {
    deskshareConnection_ = std::move(c);
    assignedDeskshareSignal_.dispatch();
}

void UserSession::setGlobalVideoStreamName(const QString& name) {
    if (name == globalVideoStreamName_) return;
    globalVideoStreamName_ = name;
    globalVideoSignal_.dispatch();
}

void UserSession::setGlobalVideoProfileDimensions(int width, int height) {
    // Changes the shared profile object in place, so everyone holding it sees the new size; no
    // signal is sent.
    globalVideoProfile_->setWidth(width);
    globalVideoProfile_->setHeight(height);
}

void UserSession::setPushToTalk(bool v) {
    pushToTalk_ = v;
    pushToTalkSignal_.dispatch();
}

void UserSession::setMicEnabled(bool v) {
    micEnabled_ = v;
    micEnabledSignal_.dispatch(v);
}

void UserSession::setAudioEnabled(bool v) {
    audioEnabled_ = v;
    audioEnabledSignal_.dispatch(v);
}

void UserSession::joinMeetingResponse(const QJsonObject& message) {
    if (truthy(message.value(QStringLiteral("user"))))
        successJoiningMeetingSignal_.dispatch();
    else
        unsuccessJoiningMeetingSignal_.dispatch();
}

void UserSession::recordingStatusChanged(bool recording) { recordingStatusChangedSignal_.dispatch(recording); }

void UserSession::dispatchLockSettings() {
    const UserPtr me = userList_->me();
    // Locks bind only a locked user who is neither moderator nor presenter.
    const bool applies = !me->isModerator() && !me->presenter() && me->locked();
    LockSettings& l = *lockSettings_;
    l.markLoaded();
    me->setLockBeingEnforced(applies &&
                             (l.disableCam() || l.disableMic() || l.disablePrivateChat() || l.disablePublicChat()));
    // Each signal is sent every time, with false when the locks do not apply. A user made
    // presenter thus gets false for all four, which lifts locks sent earlier.
    l.disableCamSignal().dispatch(applies && l.disableCam());
    l.disableMicSignal().dispatch(applies && l.disableMic());
    l.disablePrivateChatSignal().dispatch(applies && l.disablePrivateChat());
    l.disablePublicChatSignal().dispatch(applies && l.disablePublicChat());
}

void UserSession::onParticipantChange(const UserPtr& user, const int& code) {
    // A role change of any participant re-sends the locks, while a presenter change counts only
    // for the local user.
    if (code == UserList::MODERATOR || (user && user->me() && code == UserList::PRESENTER)) dispatchLockSettings();
}
