// The users receiver: for each message name the model change and the signals in order, the
// participant status rules, and malformed messages that must leave the model as it was.
#include <gtest/gtest.h>

#include <functional>

#include "UsersFixture.h"

using namespace usersfixture;
using Events = std::vector<QString>;

namespace {
// Text that does not parse, or that is no object, gives an empty object here without any error, so
// a typo in a literal turns into an empty message.
QJsonObject o(const char* json) { return QJsonDocument::fromJson(json).object(); }
// Appending one by one keeps a single participant as an array holding one object, and keeps the
// order in which the records are handed over.
QJsonArray users(std::initializer_list<QJsonObject> list) {
    QJsonArray a;
    for (const auto& u : list) a.append(u);
    return a;
}
// The local user and one other participant, both plain viewers.
void two(Fixture& f) { f.join(users({participant("w_1"), participant("w_2")})); }
// The voice id v2 differs from the user id w_2, so a row that sends v2 and sees w_2 change proves
// the lookup by voice id. Muted and talking start as false so that setting them is a real change.
void inVoice(Fixture& f) {
    two(f);
    f.send("userJoinedVoice",
           o(R"({"user":{"userId":"w_2","voiceUser":{"userId":"v2","muted":false,"talking":false}}})"));
    // Joining voice fires a JOIN_AUDIO change of its own, which is not part of what the rows test.
    f.events.clear();
}
// The lock rows need a locked local user: with the lock on, they expect the stored settings in the
// signals and find the lock being enforced on that user.
void lockedMe(Fixture& f) { f.join(users({participant("w_1", {{"locked", true}}), participant("w_2")})); }

// One message and its outcome. The preparation brings the model to the starting point, the named
// message is sent once, and the recorded events must equal the expected ones exactly.
struct Row {
    const char* what;
    // Called without a test for null, so a row with nothing to prepare passes the empty lambda.
    std::function<void(Fixture&)> prepare;
    const char* name;
    QVariantMap body;
    // An empty list is a statement too: the message must fire none of the watched signals.
    Events expected;
    // Looks at the model after the message; nullptr when the events say enough.
    std::function<void(Fixture&)> check;
};
// Takes raw text as it stands, so a row can send something that is not JSON, such as "junk". The
// overload below serialises an object and cannot do that.
QVariantMap msg(const char* json) { return {{"msg", QString::fromUtf8(json)}}; }
QVariantMap msg(const QJsonObject& object) { return {{"msg", text(object)}}; }
}  // namespace

// Each row is independent of the others. Where the events alone could hide a wrong model, as when
// a message changes a flag without firing a change code, the row's check reads the model itself.
TEST(UsersReceiver, EachMessageChangesTheModelAndSignalsInOrder) {
    const auto nothing = [](Fixture&) {};
    const std::vector<Row> rows = {
        {"token valid", nothing, "validateAuthTokenReply", msg(R"({"valid":true})"), {"authToken true"}, nullptr},
        {"token refused", nothing, "validateAuthTokenReply", msg(R"({"valid":false})"), {"auth invalid"}, nullptr},
        {"token: valid absent", nothing, "validateAuthTokenReply", msg("{}"), {"auth invalid"}, nullptr},
        {"token: valid the text true", nothing, "validateAuthTokenReply", msg(R"({"valid":"true"})"), {"auth invalid"}, nullptr},
        {"token check timed out, body not read", nothing, "validateAuthTokenTimedOut", msg("not json"), {"auth timedOut"}, nullptr},
        {"guest policy", nothing, "get_guest_policy_reply", msg(R"({"guestPolicy":"ASK_MODERATOR"})"),
         {"guestPolicy ASK_MODERATOR"}, nullptr},
        {"local guest accepted",
         [](Fixture& f) {
             // The waiting flag is what puts the record in the guest list. Without it the local
             // guest would be admitted at once, and the answer sent next would have nothing to
             // remove.
             f.send("participantJoined", {{"user", participant("w_1", {{"guest", true}, {"waitingForAcceptance", true}})}});
             f.events.clear();
         },
         "response_to_guest", msg(R"({"userId":"w_1","response":true})"), {"guest.removed w_1", "guestEntrance true"},
         [](Fixture& f) { EXPECT_TRUE(f.guestIds().isEmpty()); }},
        {"local guest denied", nothing, "guest_access_denied", msg(R"({"userId":"w_1","response":false})"),
         {"guestEntrance false"}, nullptr},
        {"local guest denied, no response member: denied as the name says", nothing, "guest_access_denied",
         msg(R"({"userId":"w_1"})"), {"guestEntrance false"}, nullptr},
        {"another guest answered: only leaves the guest list",
         [](Fixture& f) {
             // w_9 is not the local user, so its answer must not fire guestEntrance; that signal
             // speaks for the local user alone.
             f.send("participantJoined", {{"user", participant("w_9", {{"guest", true}, {"waitingForAcceptance", true}})}});
             f.events.clear();
         },
         "response_to_guest", msg(R"({"userId":"w_9","response":true})"), {"guest.removed w_9"},
         [](Fixture& f) {
             EXPECT_TRUE(f.guestIds().isEmpty());
             // Acceptance by itself adds no participant. That takes a later participantJoined
             // record without the waiting flag, as in the row on the admitted guest.
             EXPECT_TRUE(f.ids().isEmpty());
         }},
        {"empty participant list", nothing, "getUsersReply", msg(R"({"users":[]})"), {"allAdded"},
         [](Fixture& f) { EXPECT_TRUE(f.ids().isEmpty()); }},
        {"participant list", nothing, "getUsersReply",
         msg(QJsonObject{{"users", users({participant("w_2"), participant("w_3", {{"role", "MODERATOR"}, {"presenter", true}})})}}),
         {"change w_2 NO_STATUS", "added w_2", "change w_3 PRESENTER", "change w_3 NO_STATUS", "added w_3", "allAdded"},
         [](Fixture& f) { EXPECT_EQ(f.ids(), (QStringList{"w_3", "w_2"})); }},
        {"a waiting guest goes to the guest list only", nothing, "participantJoined",
         msg(QJsonObject{{"user", participant("w_3", {{"guest", true}, {"waitingForAcceptance", true}})}}),
         {"guest.change w_3 NO_STATUS", "guest.added w_3"},
         [](Fixture& f) {
             // An entry in both lists would show somebody who still waits as already taking part.
             EXPECT_TRUE(f.ids().isEmpty());
             EXPECT_EQ(f.guestIds(), QStringList{"w_3"});
         }},
        {"the same guest admitted later moves to the participants",
         [](Fixture& f) {
             // The first record waits, the second does not, since participant() sets the waiting
             // flag to false. The same id must then leave one list before it enters the other.
             f.send("participantJoined", {{"user", participant("w_3", {{"guest", true}, {"waitingForAcceptance", true}})}});
             f.events.clear();
         },
         "participantJoined", msg(QJsonObject{{"user", participant("w_3", {{"guest", true}})}}),
         {"guest.removed w_3", "change w_3 NO_STATUS", "added w_3"},
         [](Fixture& f) {
             EXPECT_EQ(f.ids(), QStringList{"w_3"});
             // Leaving the entry behind would list one person twice.
             EXPECT_TRUE(f.guestIds().isEmpty());
         }},
        {"the local guest's own record admits it", nothing, "participantJoined",
         msg(QJsonObject{{"user", participant("w_1", {{"guest", true}})}}),
         {"guestEntrance true", "change w_1 NO_STATUS", "added w_1"},
         [](Fixture& f) { EXPECT_TRUE(f.user("w_1")->me()); }},
        {"a second record of the admitted local guest fires nothing",
         [](Fixture& f) {
             // The first record fires guestEntrance and adds the user. After the clearing, the
             // identical second one must stay silent, so a repeated record cannot announce the
             // entrance again.
             f.send("participantJoined", {{"user", participant("w_1", {{"guest", true}})}});
             f.events.clear();
         },
         "participantJoined", msg(QJsonObject{{"user", participant("w_1", {{"guest", true}})}}), {}, nullptr},
        {"the local user takes over the listen-only flag",
         [](Fixture& f) { f.session->userList()->me()->setListenOnly(true); }, "participantJoined",
         msg(QJsonObject{{"user", participant("w_1")}}), {"change w_1 NO_STATUS", "change w_1 LISTEN_ONLY", "added w_1"},
         [](Fixture& f) {
             // The flag set beforehand wins over the false in the record, which is why a
             // LISTEN_ONLY change is expected before the user is added.
             EXPECT_TRUE(f.user("w_1")->listenOnly());
             // From here on there is one local user object: a change made through me() is also
             // seen through the list.
             EXPECT_EQ(f.session->userList()->me(), f.user("w_1"));
         }},
        {"participant left: both lists",
         [](Fixture& f) {
             // This puts w_2 in both lists: the first record joins it as a participant, and the
             // second, with the waiting flag, adds it to the guests without removing the
             // participant.
             two(f);
             f.send("participantJoined", {{"user", participant("w_2", {{"waitingForAcceptance", true}})}});
             f.events.clear();
         },
         "participantLeft", msg(R"({"user":{"userId":"w_2"}})"), {"removed w_2", "guest.removed w_2"},
         [](Fixture& f) {
             // w_1 stays, so the removal went by id and did not empty the list.
             EXPECT_EQ(f.ids(), QStringList{"w_1"});
             EXPECT_TRUE(f.guestIds().isEmpty());
         }},
        {"joined the meeting", nothing, "joinMeetingReply", msg(R"({"user":{"userId":"w_1"}})"), {"joined"}, nullptr},
        {"join refused", nothing, "joinMeetingReply", msg(R"({"user":null})"), {"notJoined"}, nullptr},
        {"presenter assigned: all cleared, then the new one; the local user's change re-sends the locks", two,
         "assignPresenterCallback", msg(R"({"newPresenterID":"w_2"})"),
         {"cam false", "mic false", "priv false", "pub false", "change w_1 PRESENTER", "change w_2 PRESENTER",
          "change w_2 PRESENTER"},
         [](Fixture& f) {
             // Of the three PRESENTER changes, the first two clear w_1 and w_2 and the third sets
             // w_2. The end state has to be read here, because the event text does not carry the
             // new value of the flag.
             EXPECT_TRUE(f.user("w_2")->presenter());
             EXPECT_FALSE(f.user("w_1")->presenter());
         }},
        {"role change: the locks go first", two, "participantRoleChange", msg(R"({"userID":"w_2","role":"MODERATOR"})"),
         {"cam false", "mic false", "priv false", "pub false", "change w_2 MODERATOR"},
         [](Fixture& f) { EXPECT_EQ(f.user("w_2")->role(), "MODERATOR"); }},
        {"status CLEAR_STATUS", [](Fixture& f) { f.join(users({participant("w_2", {{"raiseHand", true}})})); },
         "participantStatusChange", msg(R"({"userID":"w_2","value":"CLEAR_STATUS,1700000000"})"), {"change w_2 NO_STATUS"},
         [](Fixture& f) { EXPECT_EQ(f.user("w_2")->status(), "NO_STATUS"); }},
        {"status NO_STATUS", [](Fixture& f) { f.join(users({participant("w_2", {{"raiseHand", true}})})); },
         "participantStatusChange", msg(R"({"userID":"w_2","value":"NO_STATUS,1"})"), {"change w_2 NO_STATUS"}, nullptr},
        {"status mood", two, "participantStatusChange", msg(R"({"userID":"w_2","value":"SPEAK_LOUDER,1"})"),
         {"change w_2 SPEAK_LOUDER"}, [](Fixture& f) { EXPECT_EQ(f.user("w_2")->status(), "SPEAK_LOUDER"); }},
        {"status key that is no status", [](Fixture& f) { f.join(users({participant("w_2", {{"raiseHand", true}})})); },
         "participantStatusChange", msg(R"({"userID":"w_2","value":"UNKNOWN,1"})"), {},
         [](Fixture& f) { EXPECT_EQ(f.user("w_2")->status(), "RAISE_HAND"); }},
        {"status empty", two, "participantStatusChange", msg(R"({"userID":"w_2","value":""})"), {}, nullptr},
        {"hand raised", two, "userRaisedHand", msg(R"({"userId":"w_2"})"), {"change w_2 RAISE_HAND"},
         [](Fixture& f) { EXPECT_EQ(f.user("w_2")->status(), "RAISE_HAND"); }},
        {"hand lowered", [](Fixture& f) { f.join(users({participant("w_2", {{"raiseHand", true}})})); }, "userLoweredHand",
         msg(R"({"userId":"w_2"})"), {"change w_2 NO_STATUS"}, nullptr},
        {"joined voice: the voice record's lock is not applied", two, "userJoinedVoice",
         msg(R"({"user":{"userId":"w_2","voiceUser":{"userId":"v2","muted":true,"talking":true,"locked":true}}})"),
         {"change w_2 JOIN_AUDIO"},
         [](Fixture& f) {
             // The muted and talking flags of the voice record are taken over under the single
             // JOIN_AUDIO change; they fire no MUTE or TALKING of their own.
             const auto u = f.user("w_2");
             EXPECT_TRUE(u->voiceJoined());
             EXPECT_EQ(u->voiceUserId(), "v2");
             EXPECT_TRUE(u->muted());
             EXPECT_TRUE(u->talking());
             // The voice record said locked true, yet the user stays unlocked: a user's lock comes
             // from its participant record or from userLocked.
             EXPECT_FALSE(u->locked());
         }},
        {"left voice", inVoice, "userLeftVoice", msg(R"({"user":{"userId":"w_2"}})"), {"change w_2 JOIN_AUDIO"},
         [](Fixture& f) { EXPECT_FALSE(f.user("w_2")->voiceJoined()); }},
        {"voice user muted", inVoice, "voiceUserMuted", msg(R"({"voiceUserId":"v2","muted":true})"), {"change w_2 MUTE"},
         [](Fixture& f) { EXPECT_TRUE(f.user("w_2")->muted()); }},
        {"voice user talking", inVoice, "voiceUserTalking", msg(R"({"voiceUserId":"v2","talking":true})"),
         {"change w_2 TALKING"}, [](Fixture& f) { EXPECT_TRUE(f.user("w_2")->talking()); }},
        {"voice user unknown", inVoice, "voiceUserTalking", msg(R"({"voiceUserId":"v9","talking":true})"), {}, nullptr},
        {"another user listening only", two, "user_listening_only", msg(R"({"userId":"w_2"})"), {"change w_2 LISTEN_ONLY"},
         [](Fixture& f) { EXPECT_TRUE(f.user("w_2")->listenOnly()); }},
        {"listening only, other spelling", two, "userListeningOnly", msg(R"({"userId":"w_2"})"), {"change w_2 LISTEN_ONLY"},
         [](Fixture& f) { EXPECT_TRUE(f.user("w_2")->listenOnly()); }},
        {"the local user's listen-only flag is its own", two, "userListeningOnly", msg(R"({"userId":"w_1"})"),
         {"change w_1 LISTEN_ONLY"}, [](Fixture& f) { EXPECT_FALSE(f.user("w_1")->listenOnly()); }},
        {"webcam shared", two, "userSharedWebcam", msg(R"({"userId":"w_2","webcamStream":"s1"})"), {"change w_2 HAS_STREAM"},
         [](Fixture& f) {
             // The flag and the stream name have to change together, as one HAS_STREAM change
             // stands for both.
             EXPECT_TRUE(f.user("w_2")->hasStream());
             EXPECT_EQ(f.user("w_2")->streamName(), "s1");
         }},
        {"webcam unshared",
         [](Fixture& f) { f.join(users({participant("w_2", {{"hasStream", true}, {"webcamStream", "s1"}})})); },
         "userUnsharedWebcam", msg(R"({"userId":"w_2","webcamStream":"s1"})"), {"change w_2 HAS_STREAM"},
         [](Fixture& f) { EXPECT_FALSE(f.user("w_2")->hasStream()); }},
        {"recording", nothing, "recordingStatusChanged", msg(R"({"recording":true})"), {"recording true"}, nullptr},
        {"recording status reply", nothing, "getRecordingStatusReply", msg(R"({"recording":false})"), {"recording false"}, nullptr},
        {"meeting has ended", nothing, "meetingHasEnded", {}, {"logout", "disconnect 1"}, nullptr},
        {"meeting ended: logout, then code 1", nothing, "meetingEnded", msg("junk"), {"logout", "disconnect 1"}, nullptr},
        {"meeting state", lockedMe, "meetingState",
         msg(R"({"meetingMuted":true,"permissions":{"disableCam":true,"disableMic":false,"disablePrivChat":true,
                 "disablePublicChat":true,"lockedLayout":true}})"),
         {"cam true", "mic false", "priv true", "pub true"},
         [](Fixture& f) {
             // These values fire no watched signal with meetingState, so the event list cannot
             // show them.
             EXPECT_TRUE(f.session->meetingMuted());
             EXPECT_TRUE(f.session->lockSettings()->loaded());
             EXPECT_TRUE(f.session->lockSettings()->lockedLayout());
             // The local user was locked beforehand, and the arriving permissions turn that lock
             // into an enforced one.
             EXPECT_TRUE(f.user("w_1")->lockBeingEnforced());
         }},
        {"lock settings: the short spellings win when both are there", lockedMe, "permissionsSettingsChanged",
         msg(R"({"disablePrivChat":false,"disablePrivateChat":true,"disablePubChat":true,"disablePublicChat":false})"),
         {"cam false", "mic false", "priv false", "pub true"}, nullptr},
        {"lock settings: the long spellings alone", lockedMe, "permissionsSettingsChanged",
         msg(R"({"disableMic":true,"disablePrivateChat":true})"), {"cam false", "mic true", "priv true", "pub false"},
         nullptr},
        {"meeting muted", nothing, "meetingMuted", msg(R"({"meetingMuted":true})"), {},
         [](Fixture& f) { EXPECT_TRUE(f.session->meetingMuted()); }},
        {"another user locked: no change code, no lock dispatch", two, "userLocked", msg(R"({"user":"w_2","lock":true})"), {},
         [](Fixture& f) {
             // The lock on another user is stored silently, so reading the flag is the one way to
             // see it here.
             EXPECT_TRUE(f.user("w_2")->locked());
             // No lock settings were sent in this row, so loaded being false shows that the
             // message did not touch them.
             EXPECT_FALSE(f.session->lockSettings()->loaded());
         }},
        {"the local user locked: the locks are re-sent",
         [](Fixture& f) {
             // The settings arrive while the local user is still unlocked. Locking that user later
             // has to send the stored values again, which is why disableMic shows up as "mic true"
             // although the second message does not mention it.
             two(f);
             f.send("permissionsSettingsChanged", o(R"({"disableMic":true})"));
             f.events.clear();
         },
         "userLocked", msg(R"({"user":"w_1","lock":true})"), {"cam false", "mic true", "priv false", "pub false"},
         [](Fixture& f) { EXPECT_TRUE(f.user("w_1")->lockBeingEnforced()); }},
        {"locked id of nobody", two, "userLocked", msg(R"({"user":"w_9","lock":true})"), {},
         [](Fixture& f) { EXPECT_FALSE(f.session->lockSettings()->loaded()); }},
        {"speaker video: size cut to whole numbers, then the name", nothing, "sipVideoUpdate",
         msg(R"({"sipVideoStreamName":"sip_7","width":640.7,"height":480.2})"), {"globalVideo sip_7"},
         [](Fixture& f) {
             // 640.7 becomes 640 and 480.2 becomes 480. The width tells cutting from rounding,
             // which would give 641.
             EXPECT_EQ(f.session->globalVideoProfile()->width(), 640);
             EXPECT_EQ(f.session->globalVideoProfile()->height(), 480);
         }},
        {"speaker video: the same name changes nothing",
         [](Fixture& f) {
             // The second message keeps the name sip_7 but asks for 1280 by 720. With an unchanged
             // name the new size is dropped too, so the width stays 640.
             f.send("sipVideoUpdate", o(R"({"sipVideoStreamName":"sip_7","width":640,"height":480})"));
             f.events.clear();
         },
         "sipVideoUpdate", msg(R"({"sipVideoStreamName":"sip_7","width":1280,"height":720})"), {},
         [](Fixture& f) { EXPECT_EQ(f.session->globalVideoProfile()->width(), 640); }},
        {"a name that is not ours", two, "userJoined", msg(R"({"userId":"w_2"})"), {}, nullptr},
    };
    // A new fixture for each row keeps one row's users, locks and video from leaking into the
    // next.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Fixture f;
        r.prepare(f);
        // Preparation goes through the same receiver and signals, and some rows do not clear after
        // it. What remains must come from the message under test.
        f.events.clear();
        f.receiver.onMessage(QString::fromLatin1(r.name), r.body);
        // The whole list is compared, so an extra signal fails the row just as a missing one does.
        EXPECT_EQ(f.events, r.expected);
        if (r.check) r.check(f);
    }
}

// Two members of a record decide the status: raiseHand and the key in mood, which is the text
// before the first comma. A known key wins over the raised hand, and an unknown key leaves the
// hand to decide.
TEST(UsersReceiver, StatusOfAParticipantRecord) {
    struct Case {
        bool raiseHand;
        QJsonValue mood;  // kAbsent: no member
        const char* status;
    };
    // Traced: "BE_RIGHT_BACK,2,3" has the key BE_RIGHT_BACK and gives that status even with the
    // hand up. In ",1" the key is empty and clears the hand to NO_STATUS, while a wholly empty
    // mood counts as no mood and leaves RAISE_HAND. CLEAR_MOOD clears, but CLEAR_STATUS and
    // NO_STATUS, which do clear in participantStatusChange, are unknown here.
    const std::vector<Case> cases = {
        {true, "AGREE,1700000000", "AGREE"},
        {true, "CLEAR_MOOD,1700000000", "NO_STATUS"},
        {true, "", "RAISE_HAND"},
        {true, kAbsent, "RAISE_HAND"},
        {true, QJsonValue::Null, "RAISE_HAND"},
        {true, "NO_STATUS,1", "RAISE_HAND"},     // not a mood key of a record
        {true, "CLEAR_STATUS,1", "RAISE_HAND"},  // nor this
        {true, ",1", "NO_STATUS"},               // an empty key clears
        {false, "UNKNOWN,1", "NO_STATUS"},
        {true, "UNKNOWN,1", "RAISE_HAND"},
        {false, "SAD", "SAD"},  // a bare key
        {false, "RAISE_HAND,1", "RAISE_HAND"},
        {true, "BE_RIGHT_BACK,2,3", "BE_RIGHT_BACK"},
        {false, "agree,1", "NO_STATUS"},  // keys are upper case
    };
    for (const auto& c : cases) {
        // A null mood prints as an empty text, so the null row and the empty row carry the same
        // trace.
        SCOPED_TRACE(std::string(c.status) + " from " + c.mood.toString().toStdString());
        Fixture f;
        // When mood is kAbsent, participant() takes the member out of the record, so the case
        // needs no separate path.
        QJsonObject over{{"raiseHand", c.raiseHand}, {"mood", c.mood}};
        f.send("participantJoined", {{"user", participant("w_2", over)}});
        // The next line dereferences the user; stopping here turns a refused record into a failure
        // instead of a crash.
        ASSERT_TRUE(f.user("w_2"));
        EXPECT_EQ(f.user("w_2")->status(), c.status);
    }
}

// The rule under test is all or nothing: a message with one wrong member is refused before
// anything is written, so no half of it reaches the model and no signal fires.
TEST(UsersReceiver, MalformedMessagesLeaveTheModelAsItWas) {
    struct Bad {
        const char* name;
        QVariantMap body;
    };
    // The rows go from bodies without usable text, through text that is no JSON object, to objects
    // with a member missing or of the wrong type. Member names count exactly: newPresenterId is
    // refused where newPresenterID is read. A false is not assumed for a wrong type either, so
    // "true" as text and 1 as a number are both refused as booleans. Of the video sizes, 1e400 is
    // more than a double holds and 3e9 is more than the 2147483647 of a 32-bit int.
    const std::vector<Bad> bad = {
        {"getUsersReply", msg("{\"users\":[")},
        {"getUsersReply", {}},
        {"getUsersReply", {{"msg", 12}}},
        {"getUsersReply", {{"msg", QVariantMap{{"users", QVariantList{}}}}}},
        {"getUsersReply", msg("[]")},
        {"getUsersReply", msg("{}")},
        {"getUsersReply", msg(R"({"users":{}})")},
        // one bad record refuses the whole list: the good one before it is not added either
        {"getUsersReply",
         msg(QJsonObject{{"users", users({participant("w_5"), participant("w_6", {{"userId", 6}})})}})},
        {"getUsersReply", msg(QJsonObject{{"users", QJsonArray{text(participant("w_5"))}}})},
        {"getUsersReply", msg(QJsonObject{{"users", users({participant("w_5", {{"userId", kAbsent}})})}})},
        {"getUsersReply", msg(QJsonObject{{"users", users({participant("w_5", {{"name", 5}})})}})},
        {"getUsersReply", msg(QJsonObject{{"users", users({participant("w_5", {{"raiseHand", "true"}})})}})},
        {"getUsersReply", msg(QJsonObject{{"users", users({participant("w_5", {{"mood", 3}})})}})},
        {"getUsersReply", msg(QJsonObject{{"users", users({participant("w_5", {{"voiceUser", "v"}})})}})},
        {"participantJoined", msg("{}")},
        {"participantJoined", msg(R"({"user":"w_5"})")},
        {"participantJoined", msg(QJsonObject{{"user", participant("w_5", {{"userId", QJsonValue::Null}})}})},
        {"participantJoined", msg(QJsonObject{{"user", participant("w_1", {{"guest", 1}})}})},
        {"participantLeft", msg(R"({"userId":"w_2"})")},
        {"participantLeft", msg(R"({"user":{"userId":2}})")},
        {"response_to_guest", msg(R"({"userId":"w_3"})")},
        {"response_to_guest", msg(R"({"response":true})")},
        {"guest_access_denied", msg(R"({"userId":"w_1","response":"false"})")},
        {"get_guest_policy_reply", msg(R"({"guestPolicy":1})")},
        {"validateAuthTokenReply", msg("valid")},
        {"validateAuthTokenReply", {{"msg", true}}},
        {"joinMeetingReply", msg("[]")},
        {"assignPresenterCallback", msg(R"({"newPresenterId":"w_2"})")},
        {"participantRoleChange", msg(R"({"userID":"w_2"})")},
        {"participantRoleChange", msg(R"({"userId":"w_2","role":"MODERATOR"})")},
        {"participantStatusChange", msg(R"({"userID":"w_2"})")},
        {"participantStatusChange", msg(R"({"userID":"w_2","value":["RAISE_HAND"]})")},
        {"userRaisedHand", msg(R"({"userID":"w_2"})")},
        {"userLoweredHand", msg(R"({"userId":null})")},
        {"userJoinedVoice", msg(R"({"user":{"userId":"w_2"}})")},
        {"userJoinedVoice", msg(R"({"user":{"userId":"w_2","voiceUser":{"muted":true}}})")},
        {"userJoinedVoice", msg(R"({"user":{"userId":"w_2","voiceUser":{"userId":"v2","muted":"yes"}}})")},
        {"userLeftVoice", msg(R"({"user":null})")},
        {"voiceUserMuted", msg(R"({"voiceUserId":"v2"})")},
        {"voiceUserTalking", msg(R"({"voiceUserId":"v2","talking":1})")},
        {"user_listening_only", msg(R"({"user":"w_2"})")},
        {"userSharedWebcam", msg(R"({"userId":"w_2"})")},
        {"userUnsharedWebcam", msg(R"({"userId":"w_2","webcamStream":7})")},
        {"recordingStatusChanged", msg(R"({"recording":"true"})")},
        {"getRecordingStatusReply", msg("{}")},
        {"meetingState", msg(R"({"meetingMuted":true})")},  // no permissions
        {"meetingState", msg(R"({"meetingMuted":true,"permissions":"all"})")},
        {"meetingState", msg(R"({"permissions":{"disableCam":true}})")},
        {"meetingState", msg(R"({"meetingMuted":true,"permissions":{"disableCam":"true"}})")},
        {"permissionsSettingsChanged", msg(R"({"disableCam":true,"disableMic":1})")},
        {"permissionsSettingsChanged", msg(R"({"disablePrivChat":"no","disablePrivateChat":true})")},
        {"permissionsSettingsChanged", msg("true")},
        {"meetingMuted", msg(R"({"muted":true})")},
        {"userLocked", msg(R"({"user":"w_2"})")},
        {"userLocked", msg(R"({"user":2,"lock":true})")},
        {"userLocked", msg(R"({"userId":"w_1","lock":true})")},
        {"sipVideoUpdate", msg(R"({"sipVideoStreamName":"sip_9","width":"NaN","height":480})")},
        {"sipVideoUpdate", msg(R"({"sipVideoStreamName":"sip_9","width":NaN,"height":480})")},
        {"sipVideoUpdate", msg(R"({"sipVideoStreamName":"sip_9","width":1e400,"height":480})")},
        {"sipVideoUpdate", msg(R"({"sipVideoStreamName":"sip_9","width":-1,"height":480})")},
        {"sipVideoUpdate", msg(R"({"sipVideoStreamName":"sip_9","width":640,"height":3e9})")},
        {"sipVideoUpdate", msg(R"({"sipVideoStreamName":"sip_9","width":640})")},
        {"sipVideoUpdate", msg(R"({"width":640,"height":480})")},
    };
    for (const auto& b : bad) {
        // Cut to 120 characters because some bodies hold full participant records. A body whose
        // "msg" is a map or is missing prints as empty.
        SCOPED_TRACE(std::string(b.name) + " " + b.body.value("msg").toString().left(120).toStdString());
        Fixture f;
        // The model starts with something in each place a message could write to: a locked local
        // user, a participant and a waiting guest. In an empty model a wrongly applied removal or
        // lock would leave no trace.
        f.join(users({participant("w_1", {{"locked", true}}), participant("w_2"),
                      participant("w_3", {{"guest", true}, {"waitingForAcceptance", true}})}));
        // With v2 in use, the malformed voice messages name a real voice user, so they are refused
        // for their bad member and not for an unknown id.
        f.send("userJoinedVoice",
               o(R"({"user":{"userId":"w_2","voiceUser":{"userId":"v2","muted":false,"talking":false}}})"));
        // The camera starts as disabled, so a refused settings message that fell back to defaults
        // would show as a change from 1 to 0.
        f.send("permissionsSettingsChanged", o(R"({"disableCam":true})"));
        // The malformed updates that carry a name use sip_9. With sip_1 already stored, they
        // cannot pass merely because the name is unchanged.
        f.send("sipVideoUpdate", o(R"({"sipVideoStreamName":"sip_1","width":320,"height":240})"));
        f.events.clear();
        // Taken after all the preparation, so the comparison below covers the one message alone.
        const QString before = snapshot(*f.session);
        EXPECT_NO_THROW(f.receiver.onMessage(QString::fromLatin1(b.name), b.body));
        EXPECT_EQ(snapshot(*f.session), before);
        EXPECT_EQ(f.events, Events{});
        // An unchanged model would also fit a message that was quietly ignored. This shows that
        // the receiver recognised the name and refused the contents.
        EXPECT_TRUE(f.receiver.table().lastRejection().failed());
    }
}

// Neither a well-formed list nor an ended meeting, which would need the session and the disconnect
// signal, may throw when those have not been given to the receiver.
TEST(UsersReceiver, BeforeItsSetUpNothingIsRead) {
    UsersMessageReceiver r;
    EXPECT_NO_THROW(r.onMessage("getUsersReply", {{"msg", R"({"users":[]})"}}));
    EXPECT_NO_THROW(r.onMessage("meetingEnded", {}));
}

TEST(UsersReceiver, ListsTooLongAreRefused) {
    Fixture f;
    QJsonArray many;
    // The loop includes the limit itself, so the list has kMaxUsers + 1 records, from u_0 up, and
    // is one too long.
    for (int i = 0; i <= usermsg::kMaxUsers; ++i) many.append(participant(QStringLiteral("u_%1").arg(i)));
    f.send("getUsersReply", {{"users", many}});
    // The list is refused as a whole and not cut to the allowed length; otherwise ids would be
    // listed here.
    EXPECT_TRUE(f.ids().isEmpty());
    // Not even allAdded fires, so nobody is told that a list has been loaded.
    EXPECT_EQ(f.events, Events{});
    // The text names the member and the reason, which shows that the length was the cause and not
    // a bad record.
    EXPECT_EQ(f.receiver.table().lastRejection().describe(), "users: list too long");
}
