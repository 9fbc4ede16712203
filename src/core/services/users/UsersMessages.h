#pragma once
// The checked records of the participants, voice, lock, recording, guest and token-check
// messages, and their decoders. Decoding only reads: nothing here touches the model.
//
// Which members are required: the ids a message names, the texts and the single flag or number
// it is about, and the objects and lists that carry its records. The many flags of a
// participant record and of the lock settings count as false when absent (the server leaves
// them out); a member that is present with the wrong type refuses the message all the same.

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "core/services/messages/ServerMessage.h"

namespace usermsg {

struct VoiceUserRecord {
    bool joined = false;
    QString userId;
    bool muted = false;
};

// The server's user object.
struct ParticipantRecord {
    QString userId;
    QString name;
    QString role;
    bool presenter = false;
    bool phoneUser = false;
    bool hasStream = false;
    QString webcamStream;
    bool locked = false;
    bool listenOnly = false;
    bool guest = false;
    bool waitingForAcceptance = false;
    bool raiseHand = false;
    QString mood;  // empty when absent
    VoiceUserRecord voiceUser;
};

struct TokenReply {
    bool valid = false;  // only the Boolean true counts
};
struct GuestPolicyReply {
    QString guestPolicy;
};
struct GuestResponse {
    QString userId;
    bool response = false;
};
struct UsersReply {
    std::vector<ParticipantRecord> users;
};
struct ParticipantJoined {
    ParticipantRecord user;
};
// Messages that name one participant by id and carry nothing else that is read.
struct UserIdMessage {
    QString userId;
};
struct JoinMeetingReply {
    QJsonObject message;
};
struct RoleChange {
    QString userID;
    QString role;
};
struct StatusChange {
    QString userID;
    QString value;
};
struct JoinedVoice {
    QString userId;
    QString voiceUserId;
    bool muted = false;
    bool talking = false;
};
struct VoiceUserFlag {
    QString voiceUserId;
    bool value = false;
};
struct WebcamChange {
    QString userId;
    QString webcamStream;
};
struct RecordingStatus {
    bool recording = false;
};
struct LockSettingsRecord {
    bool disableCam = false;
    bool disableMic = false;
    bool disablePrivateChat = false;
    bool disablePublicChat = false;
    bool lockedLayout = false;
};
struct MeetingState {
    bool meetingMuted = false;
    LockSettingsRecord permissions;
};
struct MeetingMuted {
    bool meetingMuted = false;
};
struct UserLocked {
    QString user;
    bool lock = false;
};
struct SipVideoUpdate {
    QString sipVideoStreamName;
    int width = 0;
    int height = 0;
};

// The largest participant list one "getUsersReply" may carry, and the largest video size.
inline constexpr qsizetype kMaxUsers = 20000;
inline constexpr int kMaxVideoDimension = 65535;

using qv::msg::Rejection;
std::optional<TokenReply> decodeTokenReply(const QVariantMap& body, Rejection& why);
std::optional<GuestPolicyReply> decodeGuestPolicy(const QVariantMap& body, Rejection& why);
std::optional<GuestResponse> decodeGuestResponse(const QVariantMap& body, Rejection& why);
// The same, where an absent `response` is the refusal the message's name says.
std::optional<GuestResponse> decodeGuestDenied(const QVariantMap& body, Rejection& why);
std::optional<UsersReply> decodeUsersReply(const QVariantMap& body, Rejection& why);
std::optional<ParticipantJoined> decodeParticipantJoined(const QVariantMap& body, Rejection& why);
// `user.userId`.
std::optional<UserIdMessage> decodeUserInUser(const QVariantMap& body, Rejection& why);
// `userId`.
std::optional<UserIdMessage> decodeUserId(const QVariantMap& body, Rejection& why);
// `newPresenterID`.
std::optional<UserIdMessage> decodeNewPresenter(const QVariantMap& body, Rejection& why);
std::optional<JoinMeetingReply> decodeJoinMeetingReply(const QVariantMap& body, Rejection& why);
std::optional<RoleChange> decodeRoleChange(const QVariantMap& body, Rejection& why);
std::optional<StatusChange> decodeStatusChange(const QVariantMap& body, Rejection& why);
std::optional<JoinedVoice> decodeJoinedVoice(const QVariantMap& body, Rejection& why);
std::optional<VoiceUserFlag> decodeVoiceMuted(const QVariantMap& body, Rejection& why);
std::optional<VoiceUserFlag> decodeVoiceTalking(const QVariantMap& body, Rejection& why);
std::optional<WebcamChange> decodeWebcamChange(const QVariantMap& body, Rejection& why);
std::optional<RecordingStatus> decodeRecordingStatus(const QVariantMap& body, Rejection& why);
std::optional<MeetingState> decodeMeetingState(const QVariantMap& body, Rejection& why);
std::optional<LockSettingsRecord> decodePermissions(const QVariantMap& body, Rejection& why);
std::optional<MeetingMuted> decodeMeetingMuted(const QVariantMap& body, Rejection& why);
std::optional<UserLocked> decodeUserLocked(const QVariantMap& body, Rejection& why);
std::optional<SipVideoUpdate> decodeSipVideoUpdate(const QVariantMap& body, Rejection& why);

// The key of a status or mood value: the text before its first comma (the whole text when it
// has none, as the client's own requests send the bare key).
QString statusKey(const QString& value);
// The status a participant record starts with, from its `raiseHand` and `mood`.
QString participantStatus(bool raiseHand, const QString& mood);
// The status a "participantStatusChange" value selects; none for a key that is no status.
std::optional<QString> statusFromValue(const QString& value);

}  // namespace usermsg
