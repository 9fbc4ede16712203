#pragma once
// Turns the server's participants, voice, lock, recording, guest and token-check messages into
// changes of the session model. Each name decodes into its checked record (UsersMessages.h)
// first; a message that does not decode leaves the model as it was.

#include <memory>

#include "core/IMessageListener.h"
#include "core/connection/DisconnectUserSignal.h"
#include "core/services/AuthenticationSignal.h"
#include "core/services/messages/ServerMessage.h"
#include "core/services/users/UsersMessages.h"

class IUserSession;

class UsersMessageReceiver : public IMessageListener {
public:
    // The code of DisconnectUserSignal when the meeting has ended.
    static constexpr int MEETING_ENDED = 1;

    UsersMessageReceiver();

    void setUserSession(const std::shared_ptr<IUserSession>& s) { session_ = s; }
    void setAuthenticationSignal(std::shared_ptr<AuthenticationSignal> s) { authenticationSignal_ = std::move(s); }
    void setDisconnectUserSignal(std::shared_ptr<DisconnectUserSignal> s) { disconnectUserSignal_ = std::move(s); }

    void onMessage(const QString& messageName, const QVariantMap& body) override { handle(messageName, body); }
    // The same, telling whether the message was one of ours and was applied.
    bool handle(const QString& messageName, const QVariantMap& body);

    const qv::msg::MessageTable& table() const { return table_; }

private:
    void onTokenReply(const usermsg::TokenReply& r);
    void onTokenTimedOut();
    void onGuestPolicy(const usermsg::GuestPolicyReply& r);
    void onGuestResponse(const usermsg::GuestResponse& r);
    void onUsersReply(const usermsg::UsersReply& r);
    void onParticipantJoined(const usermsg::ParticipantJoined& r);
    void onParticipantLeft(const usermsg::UserIdMessage& r);
    void onJoinMeetingReply(const usermsg::JoinMeetingReply& r);
    void onAssignPresenter(const usermsg::UserIdMessage& r);
    void onRoleChange(const usermsg::RoleChange& r);
    void onStatusChange(const usermsg::StatusChange& r);
    void onRaisedHand(const usermsg::UserIdMessage& r);
    void onLoweredHand(const usermsg::UserIdMessage& r);
    void onJoinedVoice(const usermsg::JoinedVoice& r);
    void onLeftVoice(const usermsg::UserIdMessage& r);
    void onVoiceMuted(const usermsg::VoiceUserFlag& r);
    void onVoiceTalking(const usermsg::VoiceUserFlag& r);
    void onListeningOnly(const usermsg::UserIdMessage& r);
    void onSharedWebcam(const usermsg::WebcamChange& r);
    void onUnsharedWebcam(const usermsg::WebcamChange& r);
    void onRecordingStatus(const usermsg::RecordingStatus& r);
    void onMeetingEnded();
    void onMeetingState(const usermsg::MeetingState& r);
    void onPermissions(const usermsg::LockSettingsRecord& r);
    void onMeetingMuted(const usermsg::MeetingMuted& r);
    void onUserLocked(const usermsg::UserLocked& r);
    void onSipVideoUpdate(const usermsg::SipVideoUpdate& r);

    void addParticipant(const usermsg::ParticipantRecord& r);
    void updateLockSettings(const usermsg::LockSettingsRecord& r);

    qv::msg::MessageTable table_{QStringLiteral("org.quorvia.users")};
    // Not owned: the session owns the conference link, which owns this receiver as a listener.
    std::weak_ptr<IUserSession> session_;
    // The session while one message is handled.
    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<AuthenticationSignal> authenticationSignal_;
    std::shared_ptr<DisconnectUserSignal> disconnectUserSignal_;
};
