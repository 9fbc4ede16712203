/*
 * Declares the user-related operations of a meeting: joining, participant queries, guest
 * admission, presenter and role changes, streams, recording, mutes and locks. The collaborators
 * must be supplied first, through inject or setCollaborators, which fill the same four fields. The
 * overrides return void, so a caller learns no outcome from the call itself. The session in use
 * and the session listened to for logout are held in separate fields, so replacing the first does
 * not by itself move the listener.
 */
#pragma once

#include <memory>

#include "core/connection/DisconnectUserSignal.h"
#include "core/services/AuthenticationSignal.h"
#include "core/services/IUsersService.h"
#include "core/services/users/UsersMessageReceiver.h"
#include "core/services/users/UsersMessageSender.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "qv/di/Injector.h"

// One instance for the application's life: its sender and receiver are made with it and serve
// every join; each join's set-up registers the same receiver on that join's conference link.
class UsersService : public IUsersService {
public:
    UsersService();
    ~UsersService() override;

    // Overwrites the four collaborator pointers and nothing else: the sender, the receiver and the
    // subscribed session stay as they were.
    void inject(qv::di::Injector& in) {
        conferenceParameters_ = in.get<IConferenceParameters>();
        userSession_ = in.get<IUserSession>();
        authenticationSignal_ = in.get<AuthenticationSignal>();
        disconnectUserSignal_ = in.get<DisconnectUserSignal>();
    }
    // For owners that build one without the context.
    void setCollaborators(std::shared_ptr<IConferenceParameters> parameters, std::shared_ptr<IUserSession> session,
                          std::shared_ptr<AuthenticationSignal> authentication,
                          std::shared_ptr<DisconnectUserSignal> disconnect) {
        // The arguments are taken by value and moved in, so the caller keeps its own references. A
        // null is stored as it is, without a check.
        conferenceParameters_ = std::move(parameters);
        userSession_ = std::move(session);
        authenticationSignal_ = std::move(authentication);
        disconnectUserSignal_ = std::move(disconnect);
    }

    void setupMessageSenderReceiver() override;
    void sendJoinMeetingMessage() override;
    void kickUser(const QString& userID) override;
    void queryForParticipants() override;
    void assignPresenter(const QString& newPresenterID, const QString& newPresenterName,
                         const QString& assignedBy) override;
    void changeMood(const QString& mood) override;
    void clearUserStatus(const QString& userID) override;
    void addStream(const QString& userId, const QString& streamName) override;
    void getGuestPolicy() override;
    void responseToGuest(const QString& userId, bool response) override;
    void responseToAllGuests(bool response) override;
    void removeStream(const QString& userId, const QString& streamName) override;
    void queryForRecordingStatus() override;
    void changeRecordingStatus(const QString& userId, bool recording) override;
    void muteAllUsers(bool mute) override;
    void muteAllUsersExceptPresenter(bool mute) override;
    void muteUnmuteUser(const QString& userId, bool mute) override;
    void ejectUser(const QString& userId) override;
    void getRoomMuteState() override;
    void getRoomLockState() override;
    // A default argument follows the static type of the call: this empty list serves calls made
    // through UsersService, while a call through the interface uses what IUsersService declares.
    // Keep the two in step.
    void setAllUsersLock(bool lock, const QStringList& userIds = {}) override;
    void setUserLock(const QString& userId, bool lock) override;
    void getLockSettings() override;
    void saveLockSettings(const QVariantMap& settings) override;
    void muteMe() override;
    void unmuteMe() override;
    void mute(const std::shared_ptr<User>& user) override;
    void unmute(const std::shared_ptr<User>& user) override;
    void validateToken() override;
    void changeRole(const QString& userId, const QString& role) override;
    void lowerHand(const QString& userId, const QString& loweredBy) override;

    // Returns a reference to the member, valid only while this service lives; copy the pointer to
    // hold the receiver for longer.
    const std::shared_ptr<UsersMessageReceiver>& receiver() const { return receiver_; }

private:
    // The logoutSignal listener: closes the conference link, which then reports nothing.
    void logout();
    void muteUser(const std::shared_ptr<User>& user, bool mute);
    QString localUserId() const;

    // These four are null until inject or setCollaborators has run.
    std::shared_ptr<IConferenceParameters> conferenceParameters_;
    // A later inject or setCollaborators can replace this, so it need not be the same object as
    // subscribedSession_.
    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<AuthenticationSignal> authenticationSignal_;
    std::shared_ptr<DisconnectUserSignal> disconnectUserSignal_;
    std::shared_ptr<UsersMessageSender> sender_;
    std::shared_ptr<UsersMessageReceiver> receiver_;
    // The session whose logoutSignal we listen to, to leave it when we go.
    std::shared_ptr<IUserSession> subscribedSession_;
};
