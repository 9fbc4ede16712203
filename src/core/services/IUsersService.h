#pragma once
// The client's side of the conference application's participants, voice, lock, recording,
// guest and token-check modules: each operation is one or two remote calls whose outcome is
// ignored (the server answers through messages).

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class User;

class IUsersService {
public:
    virtual ~IUsersService() = default;

    // Hands the session and signals to the sender and receiver, registers the receiver on the
    // session's conference connection and subscribes to logoutSignal. Run once per join, after
    // the connection is stored.
    virtual void setupMessageSenderReceiver() = 0;
    virtual void sendJoinMeetingMessage() = 0;
    virtual void kickUser(const QString& userID) = 0;
    virtual void queryForParticipants() = 0;
    virtual void assignPresenter(const QString& newPresenterID, const QString& newPresenterName,
                                 const QString& assignedBy) = 0;
    // The local user's status; on other servers than Zelto a hand call follows for
    // "RAISE_HAND" and "NO_STATUS".
    virtual void changeMood(const QString& mood) = 0;
    virtual void clearUserStatus(const QString& userID) = 0;
    virtual void addStream(const QString& userId, const QString& streamName) = 0;
    virtual void getGuestPolicy() = 0;
    virtual void responseToGuest(const QString& userId, bool response) = 0;
    // Answers every waiting guest at once.
    virtual void responseToAllGuests(bool response) = 0;
    virtual void removeStream(const QString& userId, const QString& streamName) = 0;
    virtual void queryForRecordingStatus() = 0;
    virtual void changeRecordingStatus(const QString& userId, bool recording) = 0;
    virtual void muteAllUsers(bool mute) = 0;
    virtual void muteAllUsersExceptPresenter(bool mute) = 0;
    virtual void muteUnmuteUser(const QString& userId, bool mute) = 0;
    virtual void ejectUser(const QString& userId) = 0;
    virtual void getRoomMuteState() = 0;
    virtual void getRoomLockState() = 0;
    // Offered for completeness; no remote call carries it, so it sends nothing.
    virtual void setAllUsersLock(bool lock, const QStringList& userIds = {}) = 0;
    virtual void setUserLock(const QString& userId, bool lock) = 0;
    virtual void getLockSettings() = 0;
    // The map goes to the server as it stands (the lock settings page gives Booleans).
    virtual void saveLockSettings(const QVariantMap& settings) = 0;
    virtual void muteMe() = 0;
    virtual void unmuteMe() = 0;
    // Only a user in the voice conference is muted or unmuted; for anyone else nothing is sent.
    virtual void mute(const std::shared_ptr<User>& user) = 0;
    virtual void unmute(const std::shared_ptr<User>& user) = 0;
    virtual void validateToken() = 0;
    virtual void changeRole(const QString& userId, const QString& role) = 0;
    virtual void lowerHand(const QString& userId, const QString& loweredBy) = 0;
};
