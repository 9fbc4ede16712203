/*
 * Reads message bodies into typed records and maps status texts to the model's constants. Each
 * decoder gives decodeMsg a small reader that pulls members through Fields: text, flag, object and
 * list require the member, while the opt forms fall back to a default when it is absent. Readers
 * do not test single reads; a failed one makes the whole message yield no record. The participant
 * and lock-settings readers are shared by the messages that carry those objects, and the status
 * functions at the end serve the receiver's apply steps.
 */
#include "core/services/users/UsersMessages.h"

#include "model/User.h"

using qv::msg::decodeMsg;
using qv::msg::Fields;

namespace usermsg {
namespace {
QLatin1StringView k(const char* key) { return QLatin1StringView(key); }

// Only `userId` is required; a record with nothing else is a viewer with an empty name and every
// flag off. Fields is taken by value so that callers can pass a nested object directly.
ParticipantRecord readParticipant(Fields f) {
    ParticipantRecord r;
    r.userId = f.text(k("userId"));
    r.name = f.optText(k("name"), QStringLiteral(""));
    r.role = f.optText(k("role"), User::VIEWER);
    r.presenter = f.optFlag(k("presenter"));
    r.phoneUser = f.optFlag(k("phoneUser"));
    r.hasStream = f.optFlag(k("hasStream"));
    r.webcamStream = f.optText(k("webcamStream"), QStringLiteral(""));
    r.locked = f.optFlag(k("locked"));
    r.listenOnly = f.optFlag(k("listenOnly"));
    r.guest = f.optFlag(k("guest"));
    r.waitingForAcceptance = f.optFlag(k("waitingForAcceptance"));
    r.raiseHand = f.optFlag(k("raiseHand"));
    r.mood = f.optText(k("mood"), QStringLiteral(""));
    // Without a `voiceUser` object the reads below give their defaults: not joined, empty voice
    // id, not muted.
    Fields v = f.optObject(k("voiceUser"));
    r.voiceUser.joined = v.optFlag(k("joined"));
    r.voiceUser.userId = v.optText(k("userId"), QStringLiteral(""));
    r.voiceUser.muted = v.optFlag(k("muted"));
    return r;
}

// No flag is required, so an empty object decodes to settings with everything unlocked.
LockSettingsRecord readLockSettings(Fields f) {
    LockSettingsRecord r;
    r.disableCam = f.optFlag(k("disableCam"));
    r.disableMic = f.optFlag(k("disableMic"));
    // Two spellings are in use; the short one wins when the object carries it at all.
    r.disablePrivateChat = f.object().contains(k("disablePrivChat")) ? f.optFlag(k("disablePrivChat"))
                                                                     : f.optFlag(k("disablePrivateChat"));
    // Presence decides, not the value: with `disablePubChat` false and `disablePublicChat` true
    // the result is false.
    r.disablePublicChat =
        f.object().contains(k("disablePubChat")) ? f.optFlag(k("disablePubChat")) : f.optFlag(k("disablePublicChat"));
    r.lockedLayout = f.optFlag(k("lockedLayout"));
    return r;
}
}  // namespace

// Reads the raw value instead of using flag(), which would reject the message on a missing or
// mistyped member. This way such a reply still reaches the receiver and is announced as "invalid".
std::optional<TokenReply> decodeTokenReply(const QVariantMap& body, Rejection& why) {
    return decodeMsg<TokenReply>(body, why, [](Fields& f) {
        // Anything but the Boolean true (false, absent, the text "true") is a refused token.
        const QJsonValue v = f.object().value(k("valid"));
        return TokenReply{v.isBool() && v.toBool()};
    });
}

std::optional<GuestPolicyReply> decodeGuestPolicy(const QVariantMap& body, Rejection& why) {
    return decodeMsg<GuestPolicyReply>(body, why, [](Fields& f) { return GuestPolicyReply{f.text(k("guestPolicy"))}; });
}

std::optional<GuestResponse> decodeGuestResponse(const QVariantMap& body, Rejection& why) {
    return decodeMsg<GuestResponse>(body, why, [](Fields& f) {
        GuestResponse r;
        r.userId = f.text(k("userId"));
        // Required here, since this message's name does not tell whether the guest was let in.
        r.response = f.flag(k("response"));
        return r;
    });
}

std::optional<GuestResponse> decodeGuestDenied(const QVariantMap& body, Rejection& why) {
    return decodeMsg<GuestResponse>(body, why, [](Fields& f) {
        GuestResponse r;
        r.userId = f.text(k("userId"));
        // Only absence means refusal; a `response` that is present is taken as it stands.
        r.response = f.optFlag(k("response"));
        return r;
    });
}

std::optional<UsersReply> decodeUsersReply(const QVariantMap& body, Rejection& why) {
    return decodeMsg<UsersReply>(body, why, [](Fields& f) {
        UsersReply r;
        // The size limit is applied before the reserve below, so a huge list cannot cause a huge
        // allocation.
        const QJsonArray list = f.list(k("users"), kMaxUsers);
        r.users.reserve(static_cast<std::size_t>(list.size()));
        // Stops at the first bad element. One unreadable participant rejects the whole reply, so
        // the receiver does not apply part of a list.
        for (qsizetype i = 0; i < list.size() && f.ok(); ++i)
            r.users.push_back(readParticipant(f.element(list, i, k("users"))));
        return r;
    });
}

std::optional<ParticipantJoined> decodeParticipantJoined(const QVariantMap& body, Rejection& why) {
    return decodeMsg<ParticipantJoined>(
        body, why, [](Fields& f) { return ParticipantJoined{readParticipant(f.object(k("user")))}; });
}

// Both the `user` object and the id inside it are required.
std::optional<UserIdMessage> decodeUserInUser(const QVariantMap& body, Rejection& why) {
    return decodeMsg<UserIdMessage>(body, why,
                                    [](Fields& f) { return UserIdMessage{f.object(k("user")).text(k("userId"))}; });
}

std::optional<UserIdMessage> decodeUserId(const QVariantMap& body, Rejection& why) {
    return decodeMsg<UserIdMessage>(body, why, [](Fields& f) { return UserIdMessage{f.text(k("userId"))}; });
}

std::optional<UserIdMessage> decodeNewPresenter(const QVariantMap& body, Rejection& why) {
    return decodeMsg<UserIdMessage>(body, why, [](Fields& f) { return UserIdMessage{f.text(k("newPresenterID"))}; });
}

// Hands over the whole body without checking its members; their meaning is left to the session.
std::optional<JoinMeetingReply> decodeJoinMeetingReply(const QVariantMap& body, Rejection& why) {
    return decodeMsg<JoinMeetingReply>(body, why, [](Fields& f) { return JoinMeetingReply{f.object()}; });
}

// The key is `userID` here and in the status change, but `userId` in most other messages. JSON
// keys are case-sensitive, so the spellings must stay apart. The role may be any text.
std::optional<RoleChange> decodeRoleChange(const QVariantMap& body, Rejection& why) {
    return decodeMsg<RoleChange>(body, why, [](Fields& f) {
        RoleChange r;
        r.userID = f.text(k("userID"));
        r.role = f.text(k("role"));
        return r;
    });
}

// Keeps the value as sent; statusFromValue interprets it in the apply step, so an unknown status
// does not reject the message.
std::optional<StatusChange> decodeStatusChange(const QVariantMap& body, Rejection& why) {
    return decodeMsg<StatusChange>(body, why, [](Fields& f) {
        StatusChange r;
        r.userID = f.text(k("userID"));
        r.value = f.text(k("value"));
        return r;
    });
}

// Two members named `userId` are read at different depths. For {user: {userId: "u1", voiceUser:
// {userId: "v7", muted: true}}} the record holds u1, v7, muted true and talking false. Unlike in a
// participant record, `voiceUser` is required.
std::optional<JoinedVoice> decodeJoinedVoice(const QVariantMap& body, Rejection& why) {
    return decodeMsg<JoinedVoice>(body, why, [](Fields& f) {
        JoinedVoice r;
        Fields user = f.object(k("user"));
        r.userId = user.text(k("userId"));
        Fields voice = user.object(k("voiceUser"));
        r.voiceUserId = voice.text(k("userId"));
        r.muted = voice.optFlag(k("muted"));
        r.talking = voice.optFlag(k("talking"));
        return r;
    });
}

// Shares its record with the talking decoder; which flag `value` holds depends on the decoder
// used.
std::optional<VoiceUserFlag> decodeVoiceMuted(const QVariantMap& body, Rejection& why) {
    return decodeMsg<VoiceUserFlag>(body, why, [](Fields& f) {
        VoiceUserFlag r;
        r.voiceUserId = f.text(k("voiceUserId"));
        r.value = f.flag(k("muted"));
        return r;
    });
}

std::optional<VoiceUserFlag> decodeVoiceTalking(const QVariantMap& body, Rejection& why) {
    return decodeMsg<VoiceUserFlag>(body, why, [](Fields& f) {
        VoiceUserFlag r;
        r.voiceUserId = f.text(k("voiceUserId"));
        r.value = f.flag(k("talking"));
        return r;
    });
}

// Serves both sharing and unsharing, so the stream name is required for an unshare too.
std::optional<WebcamChange> decodeWebcamChange(const QVariantMap& body, Rejection& why) {
    return decodeMsg<WebcamChange>(body, why, [](Fields& f) {
        WebcamChange r;
        r.userId = f.text(k("userId"));
        r.webcamStream = f.text(k("webcamStream"));
        return r;
    });
}

std::optional<RecordingStatus> decodeRecordingStatus(const QVariantMap& body, Rejection& why) {
    return decodeMsg<RecordingStatus>(body, why, [](Fields& f) { return RecordingStatus{f.flag(k("recording"))}; });
}

std::optional<MeetingState> decodeMeetingState(const QVariantMap& body, Rejection& why) {
    return decodeMsg<MeetingState>(body, why, [](Fields& f) {
        MeetingState r;
        r.meetingMuted = f.flag(k("meetingMuted"));
        // The `permissions` object must be there, though its flags may be missing.
        r.permissions = readLockSettings(f.object(k("permissions")));
        return r;
    });
}

// Here the lock flags sit at the top level of the body, not inside `permissions`.
std::optional<LockSettingsRecord> decodePermissions(const QVariantMap& body, Rejection& why) {
    return decodeMsg<LockSettingsRecord>(body, why, [](Fields& f) { return readLockSettings(f); });
}

std::optional<MeetingMuted> decodeMeetingMuted(const QVariantMap& body, Rejection& why) {
    return decodeMsg<MeetingMuted>(body, why, [](Fields& f) { return MeetingMuted{f.flag(k("meetingMuted"))}; });
}

std::optional<UserLocked> decodeUserLocked(const QVariantMap& body, Rejection& why) {
    return decodeMsg<UserLocked>(body, why, [](Fields& f) {
        UserLocked r;
        // In this message `user` is the id itself, not an object.
        r.user = f.text(k("user"));
        r.lock = f.flag(k("lock"));
        return r;
    });
}

std::optional<SipVideoUpdate> decodeSipVideoUpdate(const QVariantMap& body, Rejection& why) {
    return decodeMsg<SipVideoUpdate>(body, why, [](Fields& f) {
        SipVideoUpdate r;
        r.sipVideoStreamName = f.text(k("sipVideoStreamName"));
        // A size that is not a whole number from 0 to kMaxVideoDimension rejects the message, so
        // the record's int fields cannot overflow.
        r.width = f.wholeNumber(k("width"), 0, kMaxVideoDimension);
        r.height = f.wholeNumber(k("height"), 0, kMaxVideoDimension);
        return r;
    });
}

// "CLEAR_MOOD,15" gives "CLEAR_MOOD", and ",15" gives an empty key.
QString statusKey(const QString& value) {
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    return comma < 0 ? value : value.left(comma);
}

// A recognised mood outranks the raised hand, and an unknown one leaves the hand to decide. With
// raiseHand true, "CLEAR_MOOD,15" gives NO_STATUS, while an unknown key gives RAISE_HAND.
QString participantStatus(bool raiseHand, const QString& mood) {
    QString status = raiseHand ? User::RAISE_HAND : User::NO_STATUS;
    if (mood.isEmpty()) return status;
    const QString key = statusKey(mood);
    static const QStringList moods = {User::AGREE,        User::DISAGREE,     User::SPEAK_LOUDER,  User::SPEAK_LOWER,
                                      User::SPEAK_FASTER, User::SPEAK_SLOWER, User::BE_RIGHT_BACK, User::LAUGHTER,
                                      User::SAD,          User::RAISE_HAND};
    if (moods.contains(key)) return key;
    // The key can be empty although the mood is not, as in ",15". That clears the status, whereas
    // a wholly empty mood has already returned the hand's status above.
    if (key.isEmpty() || key == QLatin1String("CLEAR_MOOD")) return User::NO_STATUS;
    return status;
}

// Keeps "clear the status" and "not a status" apart: the clearing keys return NO_STATUS, an
// unknown key returns nothing and the caller then changes nothing.
std::optional<QString> statusFromValue(const QString& value) {
    const QString key = statusKey(value);
    if (key == User::RAISE_HAND) return User::RAISE_HAND;
    if (key == QLatin1String("CLEAR_STATUS") || key == QLatin1String("CLEAR_MOOD") || key == User::NO_STATUS)
        return User::NO_STATUS;
    // RAISE_HAND is left out because it has already returned above.
    static const QStringList moods = {User::AGREE,         User::DISAGREE,     User::SPEAK_LOUDER,
                                      User::SPEAK_LOWER,   User::SPEAK_FASTER, User::SPEAK_SLOWER,
                                      User::BE_RIGHT_BACK, User::LAUGHTER,     User::SAD};
    if (moods.contains(key)) return key;
    return std::nullopt;
}

}  // namespace usermsg
