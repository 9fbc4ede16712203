// The calls each action of the three pages makes, as the scripted RTMP server decoded and logged
// them: the pages' mediators on fake views, the application's wiring and its users service on a
// real conference link, in both server flavours.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "core/connection/BaseConnection.h"
#include "core/connection/QuorviaConnection.h"
#include "core/services/IUsersService.h"
#include "model/ConferenceParameters.h"
#include "model/LockSettings.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/ConferenceWire.h"
#include "support/FakeRtmpServer.h"
#include "support/PageContext.h"
#include "support/Wait.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/locksettings/ILockSettingsView.h"
#include "view/navigation/pages/profile/IProfileView.h"
#include "view/navigation/pages/status/IStatusView.h"

using Calls = std::vector<QString>;

namespace {
class ProfileFake : public QObject, public IProfileView {
public:
    // The index of each button is known only to the accessors below. Tests go through those, so
    // the slots can be reordered as long as no two accessors share one.
    ViewButton b[10];
    QString style, clearStyle, st;
    ViewButton& shareCameraButton() override { return b[0]; }
    ViewButton& shareMicButton() override { return b[1]; }
    ViewButton& statusButton() override { return b[2]; }
    ViewButton& logoutButton() override { return b[3]; }
    ViewButton& handButton() override { return b[4]; }
    ViewButton& clearAllStatusButton() override { return b[5]; }
    ViewButton& muteAllButton() override { return b[6]; }
    ViewButton& muteAllExceptPresenterButton() override { return b[7]; }
    ViewButton& lockViewersButton() override { return b[8]; }
    ViewButton& unmuteAllButton() override { return b[9]; }
    // The labels are always empty, so this fake is no use for checking texts.
    QString shareCameraBtnLabel() const override { return {}; }
    QString shareMicBtnLabel() const override { return {}; }
    QString statusButtonStyleName() const override { return style; }
    void setStatusButtonStyleName(const QString& s) override { style = s; }
    QString clearAllStatusStyleName() const override { return clearStyle; }
    void setClearAllStatusStyleName(const QString& s) override { clearStyle = s; }
    QString currentState() const override { return st; }
    void setCurrentState(const QString& s) override { st = s; }
    void dispose() override {}
};

// Offers four statuses, enough for choosing by position: index 2 is AGREE and index 3 is SAD.
class StatusFake : public QObject, public IStatusView {
public:
    MoodList list;
    StatusFake() {
        QVariantList items;
        for (const QString& s : {User::NO_STATUS, User::RAISE_HAND, User::AGREE, User::SAD})
            items.push_back(QVariantMap{{"signal", s}, {"label", s}});
        list.setItems(items);
    }
    MoodList& moodList() override { return list; }
    void dispose() override {}
};

class LocksFake : public QObject, public ILockSettingsView {
public:
    // Slots in the order camera, microphone, public chat, private chat, layout, reached through
    // the accessors only.
    SwitchPart s[5];
    ViewButton apply;
    SwitchPart& cameraSwitch() override { return s[0]; }
    SwitchPart& micSwitch() override { return s[1]; }
    SwitchPart& publicChatSwitch() override { return s[2]; }
    SwitchPart& privateChatSwitch() override { return s[3]; }
    SwitchPart& layoutSwitch() override { return s[4]; }
    ViewButton& applyButton() override { return apply; }
    void dispose() override {}
};

// The application's context, joined as a moderator on a conference link to the fake server.
struct Meeting : ConferenceWire, PageContext {
    // The steps depend on each other: the parameters are loaded before connecting with them, and
    // the session has its connection and user id before the users service is set up and the
    // participants are added.
    explicit Meeting(bool zelto) : ConferenceWire(QStringLiteral("w_1")) {
        auto& in = ctx.injector();
        auto params = in.get<IConferenceParameters>();
        QJsonObject reply{{"fullname", "Ann Lee"},
                          {"role", "MODERATOR"},
                          {"room", "room-1"},
                          {"internalUserID", "int-1"},
                          {"authToken", "tok-1"}};
        if (zelto) reply.insert("guest", "false");
        params->load(reply);
        auto base = std::make_shared<BaseConnection>();
        // Given to the connection before it is opened, so that it has the application's own signal
        // from the start.
        base->setDisconnectUserSignal(in.get<DisconnectUserSignal>());
        EXPECT_TRUE(connect(base, params));
        session->setMainConnection(conference);
        // Taken from the connection and not written out again, so the session and the link agree
        // on who the local user is. The expected calls below rely on that being w_1.
        session->setUserId(conference->userId());
        in.get<IUsersService>()->setupMessageSenderReceiver();
        // The participants, as the server's list would have added them.
        for (const auto& [uid, name, role] :
             {std::tuple{"w_1", "Ann Lee", "MODERATOR"}, std::tuple{"w_2", "Bea Kim", "VIEWER"},
              std::tuple{"w_3", "Carl Diaz", "VIEWER"}}) {
            auto u = std::make_shared<User>();
            u->setUserID(uid);
            u->setName(name);
            u->setRole(role);
            session->userList()->addUser(u);
        }
        // Only one of the three participants has a hand up. The case that lowers every hand still
        // expects three calls, which shows that it goes by participant and not by raised hand.
        session->userList()->statusChange("w_2", User::RAISE_HAND);
        // Comes last, after the traffic of connecting and setting up, since the expected lists
        // name only what an action itself sends.
        mark();
    }
    // The body runs before the base classes are destroyed, so the session drops the connection
    // while both the link and the context still exist.
    ~Meeting() { session->setMainConnection(nullptr); }
};

// Builds the logged form of a status call: the method's name, then its arguments as an object
// whose fields keep their order. The comparison is exact, so field order and spelling count. Both
// texts go in with one arg call, so a percent sign in the first cannot be taken for a placeholder.
QString status(const char* id, const char* value) {
    return QStringLiteral(
               R"(participants.setParticipantStatus [{"$object":[["userID","%1"],["status","mood"],["value","%2"]]}])")
        .arg(QLatin1String(id), QLatin1String(value));
}
// The one who lowers is fixed as w_1, the local user of every meeting here. The field is spelled
// "userId", unlike the "userID" of a status call.
QString lower(const char* id) {
    return QStringLiteral(R"(participants.lowerHand [{"$object":[["userId","%1"],["loweredBy","w_1"]]}])")
        .arg(QLatin1String(id));
}
}  // namespace

// Each row names an action, the server flavour it runs in and the full list of calls it must
// cause, in order. An empty list means that nothing at all may be sent.
TEST(SettingsPagesOnTheWire, ProfileActions) {
    struct Row {
        const char* what;
        bool zelto;
        std::function<void(ProfileFake&, Meeting&)> act;
        Calls expected;
    };
    const std::vector<Row> rows = {
        {"raise the hand, other server",
         false,
         [](ProfileFake& v, Meeting&) { v.handButton().click(); },
         {status("w_1", "RAISE_HAND"), "participants.userRaiseHand []"}},
        {"lower the hand, other server",
         false,
         [](ProfileFake& v, Meeting& m) {
             // Changes the model directly, so that the same button now lowers the hand. This
             // happens while calls are being collected, and the expected list shows that the
             // change alone sends nothing.
             m.session->userList()->me()->setStatus(User::RAISE_HAND);
             v.handButton().click();
         },
         {status("w_1", "NO_STATUS"), lower("w_1")}},
        {"lower every hand, other server: one call per participant",
         false,
         [](ProfileFake& v, Meeting&) { v.clearAllStatusButton().click(); },
         {lower("w_1"), lower("w_2"), lower("w_3")}},
        {"clear every mood, Zelto",
         true,
         [](ProfileFake& v, Meeting&) { v.clearAllStatusButton().click(); },
         {status("w_1", "NO_STATUS"), status("w_2", "NO_STATUS"), status("w_3", "NO_STATUS")}},
        {"mute all",
         false,
         [](ProfileFake& v, Meeting&) { v.muteAllButton().click(); },
         {R"(voice.muteAllUsers [{"$object":[["mute",true]]}])"}},
        {"mute all but the presenter",
         true,
         [](ProfileFake& v, Meeting&) { v.muteAllExceptPresenterButton().click(); },
         {R"(voice.muteAllUsersExceptPresenter [{"$object":[["mute",true]]}])"}},
        {"unmute all, in a muted meeting",
         false,
         [](ProfileFake& v, Meeting& m) {
             // The meeting has to be muted first, as it starts unmuted and the unmute button
             // belongs to the muted state.
             m.session->setMeetingMuted(true);
             v.unmuteAllButton().click();
         },
         {R"(voice.muteAllUsers [{"$object":[["mute",false]]}])"}},
        {"navigation and logout call nothing",
         true,
         [](ProfileFake& v, Meeting&) {
             // Three clicks in a row on one view: none of them may reach the server, whichever
             // pages they open or close.
             v.statusButton().click();
             v.lockViewersButton().click();
             v.logoutButton().click();
         },
         {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // A new connection and meeting for each row, so that a raised hand or a muted meeting does
        // not leak into the next. The view is declared after it and is destroyed first.
        Meeting m(r.zelto);
        ProfileFake view;
        m.ui->pushPage(PagesENUM::VIDEO_CHAT);
        m.ui->pushPage(PagesENUM::PROFILE);
        // Attaches the mediator, so it must come before the action: until then nobody listens to
        // the buttons.
        m.ctx.mediators().viewAdded(&view);
        EXPECT_EQ(m.calls([&] { r.act(view, m); }), r.expected);
        // Detaches the view while it still exists, since it is a local that ends with this
        // iteration.
        m.ctx.mediators().viewRemoved(&view);
    }
}

TEST(SettingsPagesOnTheWire, StatusChoiceAndLockSettings) {
    for (const bool zelto : {true, false}) {
        SCOPED_TRACE(zelto ? "Zelto" : "other");
        Meeting m(zelto);
        StatusFake status;
        m.ui->pushPage(PagesENUM::STATUS);
        m.ctx.mediators().viewAdded(&status);
        // Index 2 is AGREE, and both flavours must send the same call. The leading :: is needed
        // because the local view named status hides the function.
        EXPECT_EQ(m.calls([&] { status.list.choose(2); }), Calls{::status("w_1", "AGREE")});
        m.ctx.mediators().viewRemoved(&status);

        LocksFake locks;
        // Stored before the view is added, so the microphone setting comes from the session and
        // the camera setting from the switch: both must arrive in the one call.
        m.session->lockSettings()->setDisableMic(true);
        m.ctx.mediators().viewAdded(&locks);
        EXPECT_EQ(
            m.calls([&] {
                // Turning the switch off means disabling, so it is sent as disableCam=true.
                locks.cameraSwitch().setOn(false);
                locks.applyButton().click();
            }),
            Calls{
                R"(lock.setLockSettings [{"$object":[["disableCam",true],["disableMic",true],["disablePrivateChat",false],["disablePublicChat",false],["lockedLayout",false]]}])"});
        // Demoted by the server while the page is open: apply sends nothing.
        m.session->userList()->roleChange("w_1", User::VIEWER);
        // The button is made visible by hand, so that the empty result cannot be put down to a
        // hidden button: the role itself has to stop the call.
        locks.applyButton().setVisibility(true);
        EXPECT_EQ(m.calls([&] { locks.applyButton().click(); }), Calls{});
        m.ctx.mediators().viewRemoved(&locks);
    }
}
