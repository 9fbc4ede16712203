/*
 * Binds the server's message names to a decoder and an apply step in one table, then routes
 * incoming messages through it. handle() locks the weak session, parks it in userSession_ and lets
 * the table decode the body and run the step. The steps use userSession_ without a null test, so
 * they may run only from inside handle(). Participant records from the full list and from single
 * joins both go through addParticipant, and both sources of lock settings end in
 * updateLockSettings. The authentication and disconnect signals are optional and are tested before
 * use.
 */
#include "core/services/users/UsersMessageReceiver.h"

#include <utility>

#include "model/IUserSession.h"
#include "model/LockSettings.h"
#include "model/UserList.h"

using namespace usermsg;

namespace {
// One table row: a name, its decoder and the receiver's apply step for that record.
template <class Record>
void row(qv::msg::MessageTable& t, UsersMessageReceiver* self, const char* name,
         std::optional<Record> (*decode)(const QVariantMap&, qv::msg::Rejection&),
         void (UsersMessageReceiver::*apply)(const Record&)) {
    // The stored callback keeps a bare pointer to the receiver. That holds while the table is a
    // member of the same receiver; a copy of the table would still call this one.
    t.add<Record>(QString::fromLatin1(name), decode, [self, apply](const Record& r) { (self->*apply)(r); });
}
}  // namespace

// The rows are built before a session is set. That works because the callbacks look at
// userSession_ when a message runs, not when they are registered.
UsersMessageReceiver::UsersMessageReceiver() {
    auto& t = table_;
    using R = UsersMessageReceiver;
    row(t, this, "validateAuthTokenReply", &decodeTokenReply, &R::onTokenReply);
    // Registered without a decoder: the step takes no record, so nothing in the body matters.
    t.add(QStringLiteral("validateAuthTokenTimedOut"), [this] { onTokenTimedOut(); });
    row(t, this, "get_guest_policy_reply", &decodeGuestPolicy, &R::onGuestPolicy);
    row(t, this, "response_to_guest", &decodeGuestResponse, &R::onGuestResponse);
    // Shares its apply step with the row above; the decoders differ in that this one accepts a
    // body without `response`.
    row(t, this, "guest_access_denied", &decodeGuestDenied, &R::onGuestResponse);
    row(t, this, "getUsersReply", &decodeUsersReply, &R::onUsersReply);
    row(t, this, "participantJoined", &decodeParticipantJoined, &R::onParticipantJoined);
    // This name and "userLeftVoice" carry the id inside a `user` object, while the hand and
    // listening messages carry it at the top level. The two decoders are not interchangeable,
    // although both give a UserIdMessage.
    row(t, this, "participantLeft", &decodeUserInUser, &R::onParticipantLeft);
    row(t, this, "joinMeetingReply", &decodeJoinMeetingReply, &R::onJoinMeetingReply);
    row(t, this, "assignPresenterCallback", &decodeNewPresenter, &R::onAssignPresenter);
    row(t, this, "participantRoleChange", &decodeRoleChange, &R::onRoleChange);
    row(t, this, "participantStatusChange", &decodeStatusChange, &R::onStatusChange);
    row(t, this, "userRaisedHand", &decodeUserId, &R::onRaisedHand);
    row(t, this, "userLoweredHand", &decodeUserId, &R::onLoweredHand);
    row(t, this, "userJoinedVoice", &decodeJoinedVoice, &R::onJoinedVoice);
    row(t, this, "userLeftVoice", &decodeUserInUser, &R::onLeftVoice);
    row(t, this, "voiceUserMuted", &decodeVoiceMuted, &R::onVoiceMuted);
    row(t, this, "voiceUserTalking", &decodeVoiceTalking, &R::onVoiceTalking);
    row(t, this, "user_listening_only", &decodeUserId, &R::onListeningOnly);
    row(t, this, "userListeningOnly", &decodeUserId, &R::onListeningOnly);
    row(t, this, "userSharedWebcam", &decodeWebcamChange, &R::onSharedWebcam);
    row(t, this, "userUnsharedWebcam", &decodeWebcamChange, &R::onUnsharedWebcam);
    row(t, this, "recordingStatusChanged", &decodeRecordingStatus, &R::onRecordingStatus);
    row(t, this, "getRecordingStatusReply", &decodeRecordingStatus, &R::onRecordingStatus);
    t.add(QStringLiteral("meetingHasEnded"), [this] { onMeetingEnded(); });
    t.add(QStringLiteral("meetingEnded"), [this] { onMeetingEnded(); });
    row(t, this, "meetingState", &decodeMeetingState, &R::onMeetingState);
    row(t, this, "permissionsSettingsChanged", &decodePermissions, &R::onPermissions);
    row(t, this, "meetingMuted", &decodeMeetingMuted, &R::onMeetingMuted);
    row(t, this, "userLocked", &decodeUserLocked, &R::onUserLocked);
    row(t, this, "sipVideoUpdate", &decodeSipVideoUpdate, &R::onSipVideoUpdate);
}

// Gives false when the session is gone, the name is not in the table or the table did not apply
// the message.
bool UsersMessageReceiver::handle(const QString& messageName, const QVariantMap& body) {
    // Before the set-up there is no model to change.
    const auto session = session_.lock();
    if (!session || !table_.knows(messageName)) return false;
    // Kept for nested messages too: a listener may make the link deliver another one.
    const auto outer = std::exchange(userSession_, session);
    const bool applied = table_.handle(messageName, body);
    // Puts back the previous pointer instead of clearing it. In a nested call the outer step is
    // still running and may use userSession_ again; after the outermost call the value returns to
    // null, so the receiver does not keep the session alive between messages.
    userSession_ = outer;
    return applied;
}

// The two outcomes leave through different signals: acceptance through the session's, refusal
// through the authentication signal as "invalid". The session's signal is never sent false from
// here.
void UsersMessageReceiver::onTokenReply(const TokenReply& r) {
    if (r.valid)
        userSession_->authTokenSignal().dispatch(true);
    else if (authenticationSignal_)
        authenticationSignal_->dispatch(QStringLiteral("invalid"));
}

void UsersMessageReceiver::onTokenTimedOut() {
    if (authenticationSignal_) authenticationSignal_->dispatch(QStringLiteral("timedOut"));
}

void UsersMessageReceiver::onGuestPolicy(const GuestPolicyReply& r) {
    userSession_->guestPolicySignal().dispatch(r.guestPolicy);
}

// The guest leaves the waiting list whatever the answer was, but only the local user's own answer
// is announced. Nobody is added to the user list here, even on acceptance; that takes a
// participant record.
void UsersMessageReceiver::onGuestResponse(const GuestResponse& r) {
    userSession_->guestList()->removeUser(r.userId);
    if (r.userId == userSession_->userId()) userSession_->guestEntranceSignal().dispatch(r.response);
}

void UsersMessageReceiver::onUsersReply(const UsersReply& r) {
    for (const auto& u : r.users) addParticipant(u);
    // Sent once after the whole batch, also for an empty list, so listeners can take it as the end
    // of the loading.
    userSession_->userList()->allUsersAddedSignal().dispatch();
}

void UsersMessageReceiver::onParticipantJoined(const ParticipantJoined& r) { addParticipant(r.user); }

// The message does not say whether the participant was admitted or still waiting, so the id is
// removed from both lists.
void UsersMessageReceiver::onParticipantLeft(const UserIdMessage& r) {
    userSession_->userList()->removeUser(r.userId);
    userSession_->guestList()->removeUser(r.userId);
}

void UsersMessageReceiver::onJoinMeetingReply(const JoinMeetingReply& r) {
    userSession_->joinMeetingResponse(r.message);
}

void UsersMessageReceiver::onAssignPresenter(const UserIdMessage& r) {
    userSession_->userList()->assignPresenter(r.userId);
}

void UsersMessageReceiver::onRoleChange(const RoleChange& r) { userSession_->userList()->roleChange(r.userID, r.role); }

// A value with an unknown key selects no status, and the participant's present one stays.
void UsersMessageReceiver::onStatusChange(const StatusChange& r) {
    if (const auto status = statusFromValue(r.value)) userSession_->userList()->statusChange(r.userID, *status);
}

void UsersMessageReceiver::onRaisedHand(const UserIdMessage& r) {
    userSession_->userList()->statusChange(r.userId, User::RAISE_HAND);
}

// Does not check that a hand was raised: NO_STATUS is sent whatever the status was.
void UsersMessageReceiver::onLoweredHand(const UserIdMessage& r) {
    userSession_->userList()->statusChange(r.userId, User::NO_STATUS);
}

// Passes both ids along, because the mute and talking messages below name the speaker by voice id
// alone.
void UsersMessageReceiver::onJoinedVoice(const JoinedVoice& r) {
    userSession_->userList()->userJoinAudio(r.userId, r.voiceUserId, r.muted, r.talking);
}

void UsersMessageReceiver::onLeftVoice(const UserIdMessage& r) { userSession_->userList()->userLeaveAudio(r.userId); }

void UsersMessageReceiver::onVoiceMuted(const VoiceUserFlag& r) {
    userSession_->userList()->userMuteChange(r.voiceUserId, r.value);
}

void UsersMessageReceiver::onVoiceTalking(const VoiceUserFlag& r) {
    userSession_->userList()->userTalkingChange(r.voiceUserId, r.value);
}

void UsersMessageReceiver::onListeningOnly(const UserIdMessage& r) {
    // The message carries no value. The local user's own flag is known here (the connect and
    // voice code set it), so it is re-announced as it stands; anyone else is listening only.
    const auto& list = userSession_->userList();
    const auto user = list->getUser(r.userId);
    // An id that is not in the list is ignored.
    if (!user) return;
    list->listenOnlyChange(r.userId, user->me() ? user->listenOnly() : true);
}

void UsersMessageReceiver::onSharedWebcam(const WebcamChange& r) {
    userSession_->userList()->userStreamChange(r.userId, true, r.webcamStream);
}

// Differs from sharing in the flag alone; the stream name is still passed, to tell which stream
// stopped.
void UsersMessageReceiver::onUnsharedWebcam(const WebcamChange& r) {
    userSession_->userList()->userStreamChange(r.userId, false, r.webcamStream);
}

void UsersMessageReceiver::onRecordingStatus(const RecordingStatus& r) {
    userSession_->recordingStatusChanged(r.recording);
}

void UsersMessageReceiver::onMeetingEnded() {
    // The logout closes the conference link before the disconnect page is shown.
    const auto session = userSession_;
    // Both pointers are copied before the dispatch, so a listener that sets another signal during
    // the logout does not change which one is used below.
    const auto disconnect = disconnectUserSignal_;
    session->logoutSignal().dispatch();
    if (disconnect) disconnect->dispatch(MEETING_ENDED);
}

// The mute state is stored first, so listeners told of the lock settings already find it up to
// date.
void UsersMessageReceiver::onMeetingState(const MeetingState& r) {
    userSession_->setMeetingMuted(r.meetingMuted);
    updateLockSettings(r.permissions);
}

void UsersMessageReceiver::onPermissions(const LockSettingsRecord& r) { updateLockSettings(r); }

void UsersMessageReceiver::onMeetingMuted(const MeetingMuted& r) { userSession_->setMeetingMuted(r.meetingMuted); }

void UsersMessageReceiver::onUserLocked(const UserLocked& r) {
    const auto& list = userSession_->userList();
    const auto user = list->getUser(r.user);
    if (!user) return;
    user->setLocked(r.lock);
    // The user's own flag is set before this, so listeners see the new lock. A change to another
    // participant's lock is stored without the announcement.
    if (r.user == list->me()->userID()) userSession_->dispatchLockSettings();
}

void UsersMessageReceiver::onSipVideoUpdate(const SipVideoUpdate& r) {
    // An update that repeats the current stream name is dropped whole, its width and height
    // included.
    if (r.sipVideoStreamName == userSession_->globalVideoStreamName()) return;
    // The size goes in before the name, so code that reacts to the new name reads the matching
    // size.
    userSession_->setGlobalVideoProfileDimensions(r.width, r.height);
    userSession_->setGlobalVideoStreamName(r.sipVideoStreamName);
}

// Fills a new User completely before any list sees it, then files it as a waiting guest or as a
// participant, never as both.
void UsersMessageReceiver::addParticipant(const ParticipantRecord& r) {
    auto user = std::make_shared<User>();
    user->setHasStream(r.hasStream);
    user->setStreamName(r.webcamStream);
    user->setLocked(r.locked);
    user->setName(r.name);
    user->setPhoneUser(r.phoneUser);
    user->setPresenter(r.presenter);
    user->setRole(r.role);
    user->setUserID(r.userId);
    user->setVoiceJoined(r.voiceUser.joined);
    // This is the voice id, separate from the participant id set above. The record has no talking
    // flag, so none is set.
    user->setVoiceUserId(r.voiceUser.userId);
    user->setListenOnly(r.listenOnly);
    user->setMuted(r.voiceUser.muted);
    user->setGuest(r.guest);
    user->setWaitingForAcceptance(r.waitingForAcceptance);
    user->setStatus(participantStatus(r.raiseHand, r.mood));

    if (r.waitingForAcceptance) {
        userSession_->guestList()->addUser(user);
        return;
    }
    const auto session = userSession_;
    // Someone who was waiting and is now admitted must not stay in the guest list.
    session->guestList()->removeUser(r.userId);
    // Must come before addUser, which would make hasUser true. A local guest's first admitted
    // record announces the entrance; a repeated record finds the user present and announces
    // nothing.
    if (!session->userList()->hasUser(r.userId) && r.userId == session->userId() && r.guest)
        session->guestEntranceSignal().dispatch(true);
    session->userList()->addUser(user);
}

// Replaces the settings rather than merging them: a flag the message left out is false in the
// record and is switched off here. The single dispatch follows the last setter, so listeners do
// not see a half-changed set.
void UsersMessageReceiver::updateLockSettings(const LockSettingsRecord& r) {
    LockSettings& l = *userSession_->lockSettings();
    l.setDisableCam(r.disableCam);
    l.setDisableMic(r.disableMic);
    l.setDisablePrivateChat(r.disablePrivateChat);
    l.setDisablePublicChat(r.disablePublicChat);
    l.setLockedLayout(r.lockedLayout);
    userSession_->dispatchLockSettings();
}
