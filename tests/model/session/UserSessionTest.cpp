/*
 * Exercises the session of a conference client: who is bound by the lock settings, when those are
 * sent again, which setters signal and what a fresh session holds. The lock tests put a user with
 * the session's id into its user list, set the raw switches, attach a LockLog and then dispatch
 * directly or through a list operation. What the signals carried is compared with the locks that
 * really apply to that user. The remaining tests drive one setter or response at a time on a
 * session of their own.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <vector>

#include "core/VideoProfile.h"
#include "core/VideoProfileManager.h"
#include "model/LockSettings.h"
#include "model/UserSession.h"

namespace {

// The id doubles as the name, and the default role is the one that the locks can bind.
UserPtr makeUser(const QString& id, const QString& role = User::VIEWER) {
    auto u = std::make_shared<User>();
    u->setUserID(id);
    u->setName(id);
    u->setRole(role);
    return u;
}

// What the four lock signals carried, in the order they fired.
struct LockLog {
    std::vector<QString> fired;
    // The listeners capture this, so a LockLog must stay where it was built and live for as long
    // as its settings may signal; a copy would not receive anything.
    explicit LockLog(LockSettings& l) {
        // A bool goes through arg as a number: true is logged as cam=1, false as cam=0.
        l.disableCamSignal().add([this](const bool& v) { fired.push_back(QStringLiteral("cam=%1").arg(v)); });
        l.disableMicSignal().add([this](const bool& v) { fired.push_back(QStringLiteral("mic=%1").arg(v)); });
        l.disablePrivateChatSignal().add(
            [this](const bool& v) { fired.push_back(QStringLiteral("private=%1").arg(v)); });
        l.disablePublicChatSignal().add([this](const bool& v) { fired.push_back(QStringLiteral("public=%1").arg(v)); });
    }
};

// The complete log of one dispatch: all four signals fire in this order, also for a lock that is
// off. locks(false, true, false, false) gives cam=0, mic=1, private=0, public=0.
std::vector<QString> locks(bool cam, bool mic, bool priv, bool pub) {
    return {QStringLiteral("cam=%1").arg(cam), QStringLiteral("mic=%1").arg(mic),
            QStringLiteral("private=%1").arg(priv), QStringLiteral("public=%1").arg(pub)};
}

}  // namespace

TEST(UserSession, LockRules) {
    struct Case {
        const char* what;
        QString role;
        bool presenter, locked;
        // The raw switches, before it is decided whom they bind. The layout switch has no signal
        // in the log, and set alone it does not count as a lock being enforced.
        bool cam, mic, priv, pub, layout;
        std::vector<QString> expect;
        bool enforced;
    };
    // The locks bind a user who is locked, is a viewer and is not the presenter. The last three
    // rows switch on cam, mic and both chats but fail one condition each, so they expect four
    // zeros.
    const std::vector<Case> cases = {
        {"locked viewer, mic only", User::VIEWER, false, true, false, true, false, false, false,
         locks(false, true, false, false), true},
        {"locked viewer, all", User::VIEWER, false, true, true, true, true, true, true, locks(true, true, true, true),
         true},
        {"locked viewer, layout only", User::VIEWER, false, true, false, false, false, false, true,
         locks(false, false, false, false), false},
        {"unlocked viewer", User::VIEWER, false, false, true, true, true, true, false,
         locks(false, false, false, false), false},
        {"locked moderator", User::MODERATOR, false, true, true, true, true, true, false,
         locks(false, false, false, false), false},
        {"locked presenter", User::VIEWER, true, true, true, true, true, true, false, locks(false, false, false, false),
         false},
    };
    for (const auto& c : cases) {
        UserSession s;
        // The id has to be set before the user is added, because the list knows the local user by
        // the id its placeholder holds at that moment.
        s.setUserId("me");
        auto me = makeUser("me", c.role);
        me->setPresenter(c.presenter);
        me->setLocked(c.locked);
        s.userList()->addUser(me);
        auto& l = *s.lockSettings();
        l.setDisableCam(c.cam);
        l.setDisableMic(c.mic);
        l.setDisablePrivateChat(c.priv);
        l.setDisablePublicChat(c.pub);
        l.setLockedLayout(c.layout);
        // Attached after the setters, so the log holds the dispatch alone, whatever the setters
        // themselves signal.
        LockLog log(l);
        s.dispatchLockSettings();
        EXPECT_TRUE(l.loaded()) << c.what;
        EXPECT_EQ(log.fired, c.expect) << c.what;
        EXPECT_EQ(me->lockBeingEnforced(), c.enforced) << c.what;
    }
}

TEST(UserSession, LocksBeforeTheParticipantListApplyToNobody) {
    UserSession s;
    auto& l = *s.lockSettings();
    l.setDisableMic(true);
    l.setDisableCam(true);
    LockLog log(l);
    // The setters leave loaded false; the first dispatch turns it true, even one that locks
    // nobody.
    EXPECT_FALSE(l.loaded());
    s.dispatchLockSettings();
    EXPECT_TRUE(l.loaded());
    // No user was added, so me() is still the placeholder, which is not locked; the mic and cam
    // switches therefore come out as zeros.
    EXPECT_EQ(log.fired, locks(false, false, false, false));
    EXPECT_FALSE(s.userList()->me()->lockBeingEnforced());
}

TEST(UserSession, RoleAndPresenterChangesRedispatchBeforeLaterListeners) {
    UserSession s;
    s.setUserId("me");
    auto me = makeUser("me");
    // A locked viewer, so the mic switch really applies until the presenter flag changes.
    me->setLocked(true);
    auto other = makeUser("other");
    s.userList()->addUser(me);
    s.userList()->addUser(other);
    s.lockSettings()->setDisableMic(true);

    std::vector<QString> heard;
    LockLog log(*s.lockSettings());
    s.lockSettings()->disableMicSignal().add([&](const bool& v) { heard.push_back(QStringLiteral("mic=%1").arg(v)); });
    // Writes to the same vector as the mic listener, so the order of its entries shows whether the
    // locks were sent before or after the change was heard.
    s.userList()->userChangeSignal().add([&](const UserPtr& u, const int& code) {
        heard.push_back(QStringLiteral("%1:%2").arg(u->userID()).arg(code));
    });

    // Another participant's role: the locks are sent again, unchanged, before the change is heard.
    s.userList()->roleChange("other", User::MODERATOR);
    // Code 0 is UserList::MODERATOR, which a role change carries.
    EXPECT_EQ(heard, (std::vector<QString>{"mic=1", "other:0"}));
    EXPECT_EQ(log.fired, locks(false, true, false, false));

    // The local user, locked, made presenter: while the old presenter is cleared the locks still
    // apply; after the assignment they are released.
    heard.clear();
    log.fired.clear();
    s.userList()->assignPresenter("me");
    // Code 2 is a presenter change. The flag is first cleared on both users and then set on the
    // local one, which gives three changes. The two for the local user each send the locks again,
    // mic=1 while the flag is off and mic=0 once it is on; the one for the other user does not.
    EXPECT_EQ(heard, (std::vector<QString>{"mic=1", "me:2", "other:2", "mic=0", "me:2"}));
    EXPECT_FALSE(me->lockBeingEnforced());

    // Another participant's presenter flag or status alone does not re-dispatch.
    heard.clear();
    s.userList()->statusChange("me", User::RAISE_HAND);
    s.userList()->userStreamChange("other", true, "s");
    // Code 6 is the raised hand and code 1 the stream; a dispatch would have left a mic entry
    // among them.
    EXPECT_EQ(heard, (std::vector<QString>{"me:6", "other:1"}));
}

TEST(UserSession, UserIdGoesIntoParticipantPlaceholderOnly) {
    UserSession s;
    s.setUserId("w_42");
    EXPECT_EQ(s.userId(), "w_42");
    EXPECT_EQ(s.userList()->me()->userID(), "w_42");
    // The guest list has a placeholder of its own, which setUserId leaves alone.
    EXPECT_EQ(s.guestList()->me()->userID(), User::UNKNOWN_USER);
    auto record = makeUser("w_42");
    s.userList()->addUser(record);
    // By now the added record has replaced the placeholder as me(), so the new id is written into
    // the very record the test holds.
    s.setUserId("w_43");
    EXPECT_EQ(record->userID(), "w_43");
}

TEST(UserSession, SettersAndTheirSignals) {
    UserSession s;
    int desk = 0, ptt = 0, global = 0;
    std::vector<bool> mic, audio, rec;
    s.assignedDeskshareSignal().add([&] { ++desk; });
    s.pushToTalkSignal().add([&] { ++ptt; });
    s.globalVideoSignal().add([&] { ++global; });
    s.micEnabledSignal().add([&](const bool& v) { mic.push_back(v); });
    s.audioEnabledSignal().add([&](const bool& v) { audio.push_back(v); });
    s.recordingStatusChangedSignal().add([&](const bool& v) { rec.push_back(v); });

    s.setDeskshareConnection(nullptr);
    // The signal fires on each assignment without comparing, so the same null connection twice
    // counts as two.
    s.setDeskshareConnection(nullptr);
    EXPECT_EQ(desk, 2);
    // Signals too, although false is already the initial value.
    s.setPushToTalk(false);
    s.setPushToTalk(true);
    EXPECT_EQ(ptt, 2);
    EXPECT_TRUE(s.pushToTalk());
    s.setMicEnabled(false);
    s.setMicEnabled(true);
    s.setAudioEnabled(true);
    s.setAudioEnabled(true);
    EXPECT_EQ(mic, (std::vector<bool>{false, true}));
    EXPECT_EQ(audio, (std::vector<bool>{true, true}));
    // This setter does compare: the empty name equals the initial one and the second sip_1 equals
    // the first, so three calls give one signal.
    s.setGlobalVideoStreamName("");
    s.setGlobalVideoStreamName("sip_1");
    s.setGlobalVideoStreamName("sip_1");
    EXPECT_EQ(global, 1);
    EXPECT_EQ(s.globalVideoStreamName(), "sip_1");
    s.recordingStatusChanged(true);
    s.recordingStatusChanged(false);
    EXPECT_EQ(rec, (std::vector<bool>{true, false}));
}

TEST(UserSession, InitialState) {
    UserSession s;
    EXPECT_EQ(s.version(), "");
    EXPECT_EQ(s.globalVideoStreamName(), "");
    EXPECT_FALSE(s.phoneAutoJoin() || s.phoneSkipCheck() || s.videoAutoStart() || s.skipCamSettingsCheck() ||
                 s.meetingMuted() || s.pushToTalk() || s.micEnabled() || s.audioEnabled());
    EXPECT_EQ(s.config(), nullptr);
    ASSERT_TRUE(s.videoProfileManager());
    EXPECT_EQ(s.videoProfileManager()->profiles().size(), 1);
    // Kept to check identity below: setting the dimensions changes this same object, so whoever
    // holds the pointer sees 640 by 360.
    const auto g = s.globalVideoProfile();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->id(), "160x120");
    s.setGlobalVideoProfileDimensions(640, 360);
    EXPECT_EQ(s.globalVideoProfile(), g);
    EXPECT_EQ(g->width(), 640);
    EXPECT_EQ(g->height(), 360);
    EXPECT_NE(s.userList(), s.guestList());
    ASSERT_TRUE(s.presentationList());
    EXPECT_TRUE(s.lockSettings());
}

TEST(UserSession, JoinMeetingResponse) {
    // Success depends on whether user holds something, not on its shape: an object, a non-empty
    // text or a nonzero number passes, while a missing key, an empty text, false, null and 0 fail.
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"({"user":{"userId":"a"}})", true},
        {R"({"user":"x"})", true},
        {R"({"user":1})", true},
        {R"({})", false},
        {R"({"user":""})", false},
        {R"({"user":false})", false},
        {R"({"user":null})", false},
        {R"({"user":0})", false},
    };
    for (const auto& [json, success] : cases) {
        UserSession s;
        int ok = 0, failed = 0;
        s.successJoiningMeetingSignal().add([&] { ++ok; });
        s.unsuccessJoiningMeetingSignal().add([&] { ++failed; });
        s.joinMeetingResponse(QJsonDocument::fromJson(json).object());
        // Exactly one of the two signals fires, and once.
        EXPECT_EQ(ok, success ? 1 : 0) << json;
        EXPECT_EQ(failed, success ? 0 : 1) << json;
    }
}

TEST(UserSession, GuestPolicyConstants) {
    // Written out as literals, so a changed constant fails here even though code that uses it by
    // name still compiles.
    EXPECT_EQ(UserSession::GUEST_POLICY_ASK_MODERATOR, "ASK_MODERATOR");
    EXPECT_EQ(UserSession::GUEST_POLICY_ALWAYS_DENY, "ALWAYS_DENY");
    EXPECT_EQ(UserSession::GUEST_POLICY_ALWAYS_ACCEPT, "ALWAYS_ACCEPT");
}
