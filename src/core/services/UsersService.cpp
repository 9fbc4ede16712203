/*
 * Translates user, guest, webcam, recording, voice and lock actions into named calls to the
 * conference server. Requests go out through one sender, while the receiver listens on the main
 * connection for what the server sends. setupMessageSenderReceiver has to run first, since it
 * gives both of them their session. It also subscribes to the session's logout signal, which leads
 * to the main connection being closed. Actions on the local user take the id from the session's
 * user list, while the join and token calls take it from the conference parameters.
 */
#include "core/services/UsersService.h"

#include "core/connection/IQuorviaConnection.h"
#include "model/User.h"
#include "model/UserList.h"

using qv::rtmp::Value;

namespace {
// Turns the ASCII call and member names below into QStrings. Their spelling is part of the
// message: some calls use userID and others userId, so they must not be unified.
QString s(const char* text) { return QString::fromLatin1(text); }
}  // namespace

// The sender and receiver are made once and live as long as the service; setup only points them at
// the current session.
UsersService::UsersService()
    : sender_(std::make_shared<UsersMessageSender>()), receiver_(std::make_shared<UsersMessageReceiver>()) {}

// Takes the logout handler off the session it was added to, as the signal would otherwise call
// into a destroyed object.
UsersService::~UsersService() {
    if (subscribedSession_) subscribedSession_->logoutSignal().remove(this, &UsersService::logout);
}

void UsersService::setupMessageSenderReceiver() {
    if (!userSession_) return;
    receiver_->setUserSession(userSession_);
    receiver_->setAuthenticationSignal(authenticationSignal_);
    receiver_->setDisconnectUserSignal(disconnectUserSignal_);
    sender_->setUserSession(userSession_);
    // The receiver is registered only after it has its session and signals, so that the first
    // message finds it fully set up.
    if (const auto connection = userSession_->mainConnection()) connection->addMessageListener(receiver_);
    userSession_->logoutSignal().add(this, &UsersService::logout);
    // Remembered separately for the destructor, which must unsubscribe from this very session.
    subscribedSession_ = userSession_;
}

void UsersService::logout() {
    if (!userSession_) return;
    // Unsubscribes before disconnecting, so that a further logout signal does not run this handler
    // again.
    userSession_->logoutSignal().remove(this, &UsersService::logout);
    if (const auto connection = userSession_->mainConnection()) connection->disconnect(true);
}

// Gives a null text when there is no session.
QString UsersService::localUserId() const {
    return userSession_ ? userSession_->userList()->me()->userID() : QString();
}

// Sends the internal user id together with the token; without conference parameters nothing is
// sent.
void UsersService::validateToken() {
    if (!conferenceParameters_) return;
    sender_->send(s("validateToken"), {{s("userId"), Value::string(conferenceParameters_->internalUserID())},
                                       {s("authToken"), Value::string(conferenceParameters_->authToken())}});
}

void UsersService::getGuestPolicy() { sender_->send(s("participants.getGuestPolicy")); }

void UsersService::queryForParticipants() { sender_->send(s("participants.getParticipants")); }

void UsersService::queryForRecordingStatus() { sender_->send(s("participants.getRecordingStatus")); }

// Names both the new presenter and the user who made the choice, as the caller gives them.
void UsersService::assignPresenter(const QString& newPresenterID, const QString& newPresenterName,
                                   const QString& assignedBy) {
    sender_->send(s("participants.assignPresenter"), {{s("newPresenterID"), Value::string(newPresenterID)},
                                                      {s("newPresenterName"), Value::string(newPresenterName)},
                                                      {s("assignedBy"), Value::string(assignedBy)}});
}

// Sets the local user's mood as a participant status and, on some servers, follows it with a
// separate raise or lower hand call. With RAISE_HAND two messages go out, setParticipantStatus and
// then userRaiseHand; a mood other than RAISE_HAND and NO_STATUS sends the first alone.
void UsersService::changeMood(const QString& mood) {
    const QString me = localUserId();
    sender_->send(
        s("participants.setParticipantStatus"),
        {{s("userID"), Value::string(me)}, {s("status"), Value::string(s("mood"))}, {s("value"), Value::string(mood)}});
    // For these servers the status message is all that is sent.
    if (conferenceParameters_ && conferenceParameters_->serverIsZelto()) return;
    if (mood == User::RAISE_HAND)
        sender_->send(s("participants.userRaiseHand"));
    else if (mood == User::NO_STATUS)
        lowerHand(me, me);
}

// Works for whichever user is named, by setting that user's mood to NO_STATUS.
void UsersService::clearUserStatus(const QString& userID) {
    sender_->send(s("participants.setParticipantStatus"), {{s("userID"), Value::string(userID)},
                                                           {s("status"), Value::string(s("mood"))},
                                                           {s("value"), Value::string(User::NO_STATUS)}});
}

// The two ids differ when somebody else lowers the user's hand.
void UsersService::lowerHand(const QString& userId, const QString& loweredBy) {
    sender_->send(s("participants.lowerHand"),
                  {{s("userId"), Value::string(userId)}, {s("loweredBy"), Value::string(loweredBy)}});
}

void UsersService::changeRole(const QString& userId, const QString& role) {
    sender_->send(s("participants.setParticipantRole"),
                  {{s("userId"), Value::string(userId)}, {s("role"), Value::string(role)}});
}

// Answers one waiting guest, with true or false carried as a boolean; responseToAllGuests uses the
// same call.
void UsersService::responseToGuest(const QString& userId, bool response) {
    sender_->send(s("participants.responseToGuest"),
                  {{s("userId"), Value::string(userId)}, {s("response"), Value::boolean(response)}});
}

void UsersService::responseToAllGuests(bool response) {
    // A null id answers every waiting guest.
    sender_->send(s("participants.responseToGuest"),
                  {{s("userId"), Value::null()}, {s("response"), Value::boolean(response)}});
}

// Only the stream name is sent, as a plain text and not as a record with named members. The user
// id is not passed on.
void UsersService::addStream(const QString&, const QString& streamName) {
    sender_->sendText(s("participants.shareWebcam"), streamName);
}

// The name must be the one given to addStream, as nothing else in the message identifies the
// stream.
void UsersService::removeStream(const QString&, const QString& streamName) {
    sender_->sendText(s("participants.unshareWebcam"), streamName);
}

void UsersService::kickUser(const QString& userID) {
    sender_->send(s("participants.kickUser"), {{s("userID"), Value::string(userID)}});
}

// The same call starts and stops recording, depending on the flag.
void UsersService::changeRecordingStatus(const QString& userId, bool recording) {
    sender_->send(s("participants.setRecordingStatus"),
                  {{s("userId"), Value::string(userId)}, {s("recording"), Value::boolean(recording)}});
}

void UsersService::muteAllUsers(bool mute) {
    sender_->send(s("voice.muteAllUsers"), {{s("mute"), Value::boolean(mute)}});
}

void UsersService::muteAllUsersExceptPresenter(bool mute) {
    sender_->send(s("voice.muteAllUsersExceptPresenter"), {{s("mute"), Value::boolean(mute)}});
}

// Sends the request for the id as given; the check that the user has joined the voice conference
// is made in muteUser.
void UsersService::muteUnmuteUser(const QString& userId, bool mute) {
    sender_->send(s("voice.muteUnmuteUser"), {{s("userId"), Value::string(userId)}, {s("mute"), Value::boolean(mute)}});
}

// The common path of mute, unmute, muteMe and unmuteMe. A null user, or one who is not in the
// voice conference, causes no message.
void UsersService::muteUser(const std::shared_ptr<User>& user, bool mute) {
    if (!user || !user->voiceJoined()) return;
    muteUnmuteUser(user->userID(), mute);
}

void UsersService::mute(const std::shared_ptr<User>& user) { muteUser(user, true); }

void UsersService::unmute(const std::shared_ptr<User>& user) { muteUser(user, false); }

// Goes through mute(), so nothing is sent while the local user has not joined by voice.
void UsersService::muteMe() {
    if (userSession_) mute(userSession_->userList()->me());
}

void UsersService::unmuteMe() {
    if (userSession_) unmute(userSession_->userList()->me());
}

// The server's name has a capital S.
void UsersService::ejectUser(const QString& userId) {
    sender_->send(s("voice.kickUSer"), {{s("userId"), Value::string(userId)}});
}

void UsersService::getRoomMuteState() { sender_->send(s("voice.isRoomMuted")); }

void UsersService::getRoomLockState() { sender_->send(s("lock.isRoomLocked")); }

void UsersService::setAllUsersLock(bool, const QStringList&) {
    // Deliberately empty: the server offers no call that locks all users at once, and nothing
    // in the client asks for it.
}

// Locks or unlocks a single user, according to the flag.
void UsersService::setUserLock(const QString& userId, bool lock) {
    sender_->send(s("lock.setUserLock"), {{s("userId"), Value::string(userId)}, {s("lock"), Value::boolean(lock)}});
}

void UsersService::getLockSettings() { sender_->send(s("lock.getLockSettings")); }

// The settings go out as the caller's map, with no member checked or added here.
void UsersService::saveLockSettings(const QVariantMap& settings) {
    sender_->sendMap(s("lock.setLockSettings"), settings);
}

// The message is just the internal user id as a plain text, and nothing is sent before the
// conference parameters are known.
void UsersService::sendJoinMeetingMessage() {
    if (conferenceParameters_) sender_->sendText(s("joinMeeting"), conferenceParameters_->internalUserID());
}
