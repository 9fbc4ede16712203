/*
 * Works out what the user details page shows from two records, the shown user and the local user.
 * Setting either record runs update, which recomputes texts and visibility from scratch, so no
 * earlier state has to be undone. The lock buttons also depend on the room's lock state and are
 * handled apart, in updateLockButtons.
 */
#include "view/navigation/pages/userdetais/UserDetaisContent.h"

#include "core/resources/IResourceManager.h"
#include "model/IConferenceParameters.h"
#include "model/User.h"
#include "view/navigation/pages/participants/ParticipantItemRenderer.h"

UserDetaisContent::UserDetaisContent(QObject* parent) : QObject(parent) {}
UserDetaisContent::~UserDetaisContent() = default;

void UserDetaisContent::setUser(const std::shared_ptr<User>& user) {
    user_ = user;
    update();
}

void UserDetaisContent::setUserMe(const std::shared_ptr<User>& me) {
    userMe_ = me;
    update();
}

QString UserDetaisContent::text(const char* key) const {
    return texts_->getString(QStringLiteral("resources"), QString::fromLatin1(key));
}

// Either the same record or one flagged as the local user counts. It dereferences user_, so
// callers check for null first.
bool UserDetaisContent::shownIsMe() const { return user_ == userMe_ || user_->me(); }

bool UserDetaisContent::meIsModerator() const { return userMe_ && userMe_->isModerator(); }

void UserDetaisContent::update() {
    // The inputs may arrive one at a time; nothing is filled until both users and the texts are
    // present. The conference parameters are optional, and without them zelto is false.
    if (!user_ || !userMe_ || !texts_) return;
    const User& u = *user_;
    const bool me = shownIsMe();
    const bool moderator = meIsModerator();
    const bool zelto = params_ && params_->serverIsZelto();

    userNameText_.setText(me ? u.name() + QLatin1Char(' ') + text("userDetail.you") : u.name());
    roleText_.setText(ParticipantItemRenderer::roleTextOf(u, text("participants.status.presenter"),
                                                          text("participants.status.moderator")));
    cameraIcon_.setVisibility(u.hasStream());
    // The mute flag counts only once voice is joined. A joined, muted user without a stream shows
    // just the crossed microphone; a user with neither voice nor stream shows just the no-media
    // text.
    micIcon_.setVisibility(u.voiceJoined() && !u.muted());
    micOffIcon_.setVisibility(u.voiceJoined() && u.muted());
    noMediaText_.setVisibility(!u.voiceJoined() && !u.hasStream());

    showCameraButton_.setVisibility(u.hasStream());
    showPrivateChat_.setVisibility(!me);
    // There is no test for the local user here, so moderators can clear their own status too.
    clearStatusButton_.setVisibility(u.status() != User::NO_STATUS && moderator);
    // An empty text leaves the layout's label, as Zelto servers want it.
    clearStatusButton_.setText(zelto ? QString() : text("profile.settings.handLower"));
    makePresenterButton_.setVisibility(!u.presenter() && moderator);
    promoteButton_.setVisibility(moderator && !me && zelto);
    // The label names what a press would do, so a moderator gets the demote text.
    promoteButton_.setText(u.isModerator() ? text("userDetail.promoteBtn.demoteText")
                                           : text("userDetail.promoteBtn.promoteText"));
}

// Setting a user does not run this, so the caller has to call it again when the user, a role or a
// lock changes.
void UserDetaisContent::updateLockButtons(bool roomLocked) {
    // A null user makes this false, which keeps the next two lines from dereferencing it. When it
    // is true exactly one button shows: a locked non-moderator gets unlock, an unlocked one gets
    // lock.
    const bool lockable = user_ && meIsModerator() && roomLocked && !user_->isModerator();
    lockButton_.setVisibility(lockable && !user_->locked());
    unlockButton_.setVisibility(lockable && user_->locked());
}
