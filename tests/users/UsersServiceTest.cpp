// The users service on a real conference link to the fake RTMP server: each operation's calls as
// the server decoded and logged them, the moderator and status commands in both server
// flavours through the application's wiring, the logout, and listeners that change the link's
// listeners or close it in the middle of a message.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "Configurations.h"
#include "UsersFixture.h"
#include "command/ChangeRoleSignal.h"
#include "command/ClearUserStatusSignal.h"
#include "command/LockUserSignal.h"
#include "command/MoodSignal.h"
#include "command/PresenterSignal.h"
#include "core/connection/BaseConnection.h"
#include "core/connection/QuorviaConnection.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/services/UsersService.h"
#include "model/ConferenceParameters.h"
#include "support/ConferenceWire.h"
#include "support/FakeRtmpServer.h"
#include "support/Wait.h"

using Calls = std::vector<QString>;

namespace {
// The enter reply of a viewer; a Zelto server is the one that sends the `guest` member.
QJsonObject enterReply(bool zelto) {
    QJsonObject r{{"fullname", "Ann"},         {"role", "VIEWER"},     {"room", "room-1"},
                  {"internalUserID", "int-1"}, {"authToken", "tok-1"}, {"externUserID", "ext-1"}};
    // The value is the text "false" and not a boolean. It is the presence of the member that tells
    // the two server flavours apart.
    if (zelto) r.insert("guest", "false");
    return r;
}

// A conference link of the session's, up on the fake server; calls() gives what one action sent.
struct Wire : ConferenceWire {
    std::shared_ptr<DisconnectUserSignal> disconnect;
    std::shared_ptr<BaseConnection> base = std::make_shared<BaseConnection>();

    // The order matters: the disconnect signal is in place before the link comes up, and the
    // session gets the link and the user id after that. The service's set-up uses the session's
    // main connection, so it has to come after this constructor.
    Wire(IUserSession& session, const std::shared_ptr<IConferenceParameters>& params,
         std::shared_ptr<DisconnectUserSignal> disconnectSignal)
        : ConferenceWire(QStringLiteral("w_1")), disconnect(std::move(disconnectSignal)) {
        base->setDisconnectUserSignal(disconnect);
        // A constructor cannot use the ASSERT macros, because they return from the function. A
        // failed connection is therefore reported here and the constructor goes on.
        EXPECT_TRUE(connect(base, params));
        session.setMainConnection(conference);
        // The id is taken from the link, so session and server agree on who the local user is.
        session.setUserId(conference->userId());
    }
};

// A service wired by hand to a live link, without the application's injector. One parameter set,
// one session and one disconnect signal are shared by the service and the link.
struct ServiceFixture {
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<ConferenceParameters> params = std::make_shared<ConferenceParameters>();
    std::shared_ptr<AuthenticationSignal> authentication = std::make_shared<AuthenticationSignal>();
    std::shared_ptr<DisconnectUserSignal> disconnect = std::make_shared<DisconnectUserSignal>();
    UsersService service;
    std::unique_ptr<Wire> wire;
    // Disconnect codes in order of arrival. An empty list means that the link was never reported
    // as lost or ended.
    std::vector<int> codes;

    explicit ServiceFixture(bool zelto) {
        // The server flavour is fixed here by the enter reply, before the link and the service use
        // the parameters.
        params->load(enterReply(zelto));
        disconnect->add([this](const int& c) { codes.push_back(c); });
        service.setCollaborators(params, session, authentication, disconnect);
        wire = std::make_unique<Wire>(*session, params, disconnect);
        // Last, because it needs both the collaborators and the link that Wire has just given to
        // the session.
        service.setupMessageSenderReceiver();
    }
};

// A user who is in no list. The mute calls take the id and the voice flag from the object handed
// to them, so the session does not have to know it.
std::shared_ptr<User> voiceUser(const QString& id, bool joined) {
    auto u = std::make_shared<User>();
    u->setUserID(id);
    u->setVoiceJoined(joined);
    return u;
}

// The server logs a call as its name followed by its arguments. An object appears as a list of
// name and value pairs, so the order of the members is compared as well as their values. The %1 is
// the place of the mood.
const char* kStatus =
    R"(participants.setParticipantStatus [{"$object":[["userID","w_1"],["status","mood"],["value","%1"]]}])";
QString status(const char* value) { return QString::fromLatin1(kStatus).arg(QLatin1String(value)); }
}  // namespace

// Runs each operation against both server flavours and compares what the server decoded, not what
// the client believes it sent. Most rows hold for both; raising or lowering the hand through the
// mood is where they part.
TEST(UsersService, EachOperationOnTheWire) {
    struct Row {
        const char* what;
        std::function<void(UsersService&, UserSession&)> act;
        Calls other;                 // on servers that are not Zelto servers
        // Left empty, the other column counts for both flavours. That differs from an empty Calls,
        // which would mean that this flavour is sent nothing.
        std::optional<Calls> zelto;  // when it differs
    };
    // The same id stands in both places because changing one's own mood lowers one's own hand.
    const QString lower = R"(participants.lowerHand [{"$object":[["userId","w_1"],["loweredBy","w_1"]]}])";
    const std::vector<Row> rows = {
        {"validateToken",
         [](UsersService& s, UserSession&) { s.validateToken(); },
         {R"(validateToken [{"$object":[["userId","int-1"],["authToken","tok-1"]]}])"},
         {}},
        {"getGuestPolicy",
         [](UsersService& s, UserSession&) { s.getGuestPolicy(); },
         {"participants.getGuestPolicy []"},
         {}},
        {"queryForParticipants",
         [](UsersService& s, UserSession&) { s.queryForParticipants(); },
         {"participants.getParticipants []"},
         {}},
        {"queryForRecordingStatus",
         [](UsersService& s, UserSession&) { s.queryForRecordingStatus(); },
         {"participants.getRecordingStatus []"},
         {}},
        {"assignPresenter, a name as plain text",
         [](UsersService& s, UserSession&) { s.assignPresenter("w_2", R"(<b>Bea</b> & "co")", "w_1"); },
         {R"(participants.assignPresenter [{"$object":[["newPresenterID","w_2"],["newPresenterName","<b>Bea</b> & \"co\""],["assignedBy","w_1"]]}])"},
         {}},
        {"changeMood AGREE", [](UsersService& s, UserSession&) { s.changeMood("AGREE"); }, {status("AGREE")}, {}},
        {"changeMood RAISE_HAND",
         [](UsersService& s, UserSession&) { s.changeMood("RAISE_HAND"); },
         {status("RAISE_HAND"), "participants.userRaiseHand []"},
         Calls{status("RAISE_HAND")}},
        {"changeMood NO_STATUS",
         [](UsersService& s, UserSession&) { s.changeMood("NO_STATUS"); },
         {status("NO_STATUS"), lower},
         Calls{status("NO_STATUS")}},
        {"clearUserStatus",
         [](UsersService& s, UserSession&) { s.clearUserStatus("w_2"); },
         {R"(participants.setParticipantStatus [{"$object":[["userID","w_2"],["status","mood"],["value","NO_STATUS"]]}])"},
         {}},
        {"lowerHand",
         [](UsersService& s, UserSession&) { s.lowerHand("w_2", "w_1"); },
         {R"(participants.lowerHand [{"$object":[["userId","w_2"],["loweredBy","w_1"]]}])"},
         {}},
        {"changeRole",
         [](UsersService& s, UserSession&) { s.changeRole("w_2", "MODERATOR"); },
         {R"(participants.setParticipantRole [{"$object":[["userId","w_2"],["role","MODERATOR"]]}])"},
         {}},
        {"responseToGuest",
         [](UsersService& s, UserSession&) { s.responseToGuest("w_3", true); },
         {R"(participants.responseToGuest [{"$object":[["userId","w_3"],["response",true]]}])"},
         {}},
        {"responseToAllGuests: a null id",
         [](UsersService& s, UserSession&) { s.responseToAllGuests(false); },
         {R"(participants.responseToGuest [{"$object":[["userId",null],["response",false]]}])"},
         {}},
        {"addStream: the stream name alone",
         [](UsersService& s, UserSession&) { s.addStream("w_1", "p1-w_1-17"); },
         {R"(participants.shareWebcam ["p1-w_1-17"])"},
         {}},
        {"removeStream",
         [](UsersService& s, UserSession&) { s.removeStream("w_1", "p1-w_1-17"); },
         {R"(participants.unshareWebcam ["p1-w_1-17"])"},
         {}},
        {"kickUser",
         [](UsersService& s, UserSession&) { s.kickUser("w_2"); },
         {R"(participants.kickUser [{"$object":[["userID","w_2"]]}])"},
         {}},
        {"changeRecordingStatus",
         [](UsersService& s, UserSession&) { s.changeRecordingStatus("w_1", true); },
         {R"(participants.setRecordingStatus [{"$object":[["userId","w_1"],["recording",true]]}])"},
         {}},
        {"muteAllUsers",
         [](UsersService& s, UserSession&) {
             // Two operations in one row also check that the calls reach the server in the order
             // they were made.
             s.muteAllUsers(true);
             s.muteAllUsers(false);
         },
         {R"(voice.muteAllUsers [{"$object":[["mute",true]]}])",
          R"(voice.muteAllUsers [{"$object":[["mute",false]]}])"},
         {}},
        {"muteAllUsersExceptPresenter",
         [](UsersService& s, UserSession&) { s.muteAllUsersExceptPresenter(true); },
         {R"(voice.muteAllUsersExceptPresenter [{"$object":[["mute",true]]}])"},
         {}},
        {"muteUnmuteUser",
         [](UsersService& s, UserSession&) { s.muteUnmuteUser("w_2", false); },
         {R"(voice.muteUnmuteUser [{"$object":[["userId","w_2"],["mute",false]]}])"},
         {}},
        {"mute and unmute a user in the voice conference",
         [](UsersService& s, UserSession&) {
             // Both directions use the one server call muteUnmuteUser; the flag tells them apart.
             s.mute(voiceUser("w_2", true));
             s.unmute(voiceUser("w_2", true));
         },
         {R"(voice.muteUnmuteUser [{"$object":[["userId","w_2"],["mute",true]]}])",
          R"(voice.muteUnmuteUser [{"$object":[["userId","w_2"],["mute",false]]}])"},
         {}},
        {"mute a user not in the voice conference: nothing",
         [](UsersService& s, UserSession&) {
             // A user outside the voice conference has nothing to mute, and a null user must be
             // tolerated. The empty expectation covers all three calls.
             s.mute(voiceUser("w_2", false));
             s.unmute(voiceUser("w_2", false));
             s.mute(nullptr);
         },
         {},
         {}},
        {"muteMe and unmuteMe",
         [](UsersService& s, UserSession& session) {
             // The local user's voice flag decides whether muteMe sends anything: the first two
             // calls do, the third does not.
             session.userList()->me()->setVoiceJoined(true);
             s.muteMe();
             s.unmuteMe();
             // Also puts the flag back to false for the rows that follow, since they share this
             // session.
             session.userList()->me()->setVoiceJoined(false);
             s.muteMe();
         },
         {R"(voice.muteUnmuteUser [{"$object":[["userId","w_1"],["mute",true]]}])",
          R"(voice.muteUnmuteUser [{"$object":[["userId","w_1"],["mute",false]]}])"},
         {}},
        {"ejectUser: the capital S",
         [](UsersService& s, UserSession&) { s.ejectUser("w_2"); },
         {R"(voice.kickUSer [{"$object":[["userId","w_2"]]}])"},
         {}},
        {"getRoomMuteState", [](UsersService& s, UserSession&) { s.getRoomMuteState(); }, {"voice.isRoomMuted []"}, {}},
        {"getRoomLockState", [](UsersService& s, UserSession&) { s.getRoomLockState(); }, {"lock.isRoomLocked []"}, {}},
        {"setUserLock",
         [](UsersService& s, UserSession&) { s.setUserLock("w_2", true); },
         {R"(lock.setUserLock [{"$object":[["userId","w_2"],["lock",true]]}])"},
         {}},
        {"getLockSettings",
         [](UsersService& s, UserSession&) { s.getLockSettings(); },
         {"lock.getLockSettings []"},
         {}},
        {"saveLockSettings: the caller's map",
         [](UsersService& s, UserSession&) {
             // The member names go to the server unchanged, so the caller has to use the server's
             // spelling, such as disablePrivateChat.
             s.saveLockSettings({{"disableCam", true},
                                 {"disableMic", false},
                                 {"disablePrivateChat", true},
                                 {"disablePublicChat", false},
                                 {"lockedLayout", true}});
         },
         {R"(lock.setLockSettings [{"$object":[["disableCam",true],["disableMic",false],["disablePrivateChat",true],["disablePublicChat",false],["lockedLayout",true]]}])"},
         {}},
        {"setAllUsersLock sends nothing",
         [](UsersService& s, UserSession&) { s.setAllUsersLock(true, {"w_2"}); },
         {},
         {}},
        {"sendJoinMeetingMessage: the internal id alone",
         [](UsersService& s, UserSession&) { s.sendJoinMeetingMessage(); },
         {R"(joinMeeting ["int-1"])"},
         {}},
    };
    // One link serves all rows of a flavour, so the operations also have to work one after another
    // on the same connection.
    for (const bool zelto : {false, true}) {
        ServiceFixture f(zelto);
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (zelto ? " (Zelto)" : " (other)"));
            const Calls got = f.wire->calls([&] { r.act(f.service, *f.session); });
            // For RAISE_HAND this expects the mood and userRaiseHand on one flavour, and the mood
            // alone on the other.
            EXPECT_EQ(got, zelto && r.zelto ? *r.zelto : r.other);
        }
        // None of the calls made the link report a disconnect, which a server that refused or
        // dropped the connection would cause.
        EXPECT_EQ(f.codes, std::vector<int>{});
    }
}

TEST(UsersService, ReceiverOnTheLinkAndTheLogoutOfAnEndedMeeting) {
    ServiceFixture f(false);
    std::vector<QString> order;
    // These listeners join the one the fixture has already added. Both write to the same list, so
    // the order between the two signals can be compared.
    f.session->logoutSignal().add([&] { order.push_back("logout"); });
    f.disconnect->add([&](const int& c) { order.push_back(QStringLiteral("disconnect %1").arg(c)); });

    // The server sends over a real socket, so the result arrives later and has to be waited for.
    // It shows that the receiver listens on the first link.
    f.wire->srv.sendMessage("meetingMuted", QJsonObject{{"meetingMuted", true}});
    ASSERT_TRUE(waitFor([&] { return f.session->meetingMuted(); }));

    // The next join: a new link on the same session; the set-up registers the same receiver
    // on it and subscribes the logout once only.
    f.wire = std::make_unique<Wire>(*f.session, f.params, f.disconnect);
    // The new link was built before the assignment destroyed the old one, so the session already
    // points to the new link when the old one goes.
    f.service.setupMessageSenderReceiver();
    // Subscribing again at the second set-up would give 3 here, and an ended meeting would then be
    // handled twice.
    EXPECT_EQ(f.session->logoutSignal().numListeners(), 2u);  // the service and this test
    // Goes back to false, so the change can only have come through the new link: the first message
    // had left the value true.
    f.wire->srv.sendMessage("meetingMuted", QJsonObject{{"meetingMuted", false}});
    ASSERT_TRUE(waitFor([&] { return !f.session->meetingMuted(); }));

    f.wire->srv.sendMessage("meetingEnded", QJsonObject{});
    // Waits for at least two entries, so that a surplus one does not turn into a timeout but fails
    // the exact comparison below.
    ASSERT_TRUE(waitFor([&] { return order.size() >= 2; }));
    // Gives a late extra signal time to arrive; without the pause, the comparison could pass just
    // before it.
    spin(200);
    EXPECT_EQ(order, (std::vector<QString>{"logout", "disconnect 1"}));
    // The service closed the link itself: the server saw it go, and no code 2 followed.
    ASSERT_TRUE(waitFor([&] {
        // Searches the log of the second link's server, where a closed entry is written when the
        // client has gone.
        for (const auto& e : f.wire->srv.log())
            if (e["type"] == "closed") return true;
        return false;
    }));
    // A report of the closing could still come after the server has seen it, so the codes are read
    // after another pause.
    spin(200);
    EXPECT_EQ(f.codes, std::vector<int>{1});
    // It left logoutSignal: a later logout does not reach it.
    EXPECT_EQ(f.session->logoutSignal().numListeners(), 1u);
}

TEST(UsersService, SessionAndLinkGoWithTheirOwners) {
    // The link owns the receiver as a listener; the receiver must not own the session back, or
    // session, link and receiver keep each other (and a live socket) forever.
    std::weak_ptr<UserSession> session;
    // Weak references watch both objects without keeping them alive, which a shared one in this
    // test would do.
    std::weak_ptr<IQuorviaConnection> link;
    {
        // The inner block ends the life of the fixture, and with it the last owners that are meant
        // to exist.
        ServiceFixture f(false);
        session = f.session;
        link = f.session->mainConnection();
        // A message has to get through first. Otherwise the test could pass with a receiver that
        // was never attached and so could not form a cycle.
        f.wire->srv.sendMessage("meetingMuted", QJsonObject{{"meetingMuted", true}});
        ASSERT_TRUE(waitFor([&] { return f.session->meetingMuted(); }));
    }
    // Both must be gone at once, without any further event processing.
    EXPECT_TRUE(session.expired());
    EXPECT_TRUE(link.expired());
}

TEST(UsersService, ListenersChangedOrLinkClosedInsideAMessage) {
    // A listener before the users receiver adds a listener, removes one, or closes the link (and
    // drops the last reference to it) while a message is handed out; the receiver after it still
    // gets that message, and the listener added only hears the next one.
    struct Tap : IMessageListener {
        // Runs inside the delivery of a message, which is the moment the test is about.
        std::function<void(const QString&)> act;
        std::vector<QString> heard;
        void onMessage(const QString& name, const QVariantMap&) override {
            // Noted before the action runs, so the message that triggers a change is counted even
            // when the action closes the link.
            heard.push_back(name);
            if (act) act(name);
        }
    };
    // The first two change the listeners, the last two end the link. CloseLink leaves the link
    // object alive, while DropLink gives up its owners as well.
    enum What { AddOne, RemoveLater, CloseLink, DropLink };
    for (const What what : {AddOne, RemoveLater, CloseLink, DropLink}) {
        SCOPED_TRACE(what);
        auto session = std::make_shared<UserSession>();
        auto params = std::make_shared<ConferenceParameters>();
        params->load(enterReply(false));
        auto disconnect = std::make_shared<DisconnectUserSignal>();
        std::vector<int> codes;
        disconnect->add([&](const int& c) { codes.push_back(c); });
        auto wire = std::make_unique<Wire>(*session, params, disconnect);
        // The action below must not own the link. The link holds its listeners, so a shared
        // reference in the listener would form a cycle, and DropLink could never release the last
        // one.
        std::weak_ptr<QuorviaConnection> weakLink = wire->conference;
        auto first = std::make_shared<Tap>();
        auto added = std::make_shared<Tap>();
        auto last = std::make_shared<Tap>();
        UsersService service;
        service.setCollaborators(params, session, std::make_shared<AuthenticationSignal>(), disconnect);
        // The order of these three registrations is the order of delivery: the acting listener,
        // then the users receiver, then the last one. The effects on those behind it are what is
        // checked.
        wire->conference->addMessageListener(first);
        service.setupMessageSenderReceiver();
        wire->conference->addMessageListener(last);
        first->act = [&](const QString& name) {
            // The action runs for the first message alone, so the second one shows its lasting
            // effect.
            if (name != "meetingMuted") return;
            // Keeps the link alive while the action uses it; in the DropLink case it is given up
            // by hand.
            auto link = weakLink.lock();
            switch (what) {
            case AddOne: link->addMessageListener(added); break;
            case RemoveLater: link->removeMessageListener(last); break;
            case CloseLink: link->disconnect(true); break;
            case DropLink:
                // Closes the link, then drops the reference held here, the session's and the
                // wire's, while the link is still handing out the message. Delivery to the
                // listeners that remain must survive that.
                link->disconnect(true);
                link.reset();
                session->setMainConnection(nullptr);
                wire->conference.reset();
                break;
            }
        };
        wire->srv.sendMessage("meetingMuted", QJsonObject{{"meetingMuted", true}});
        // Sent right behind the first, to show who still listens after the change.
        wire->srv.sendMessage("recordingStatusChanged", QJsonObject{{"recording", true}});
        // The users receiver comes after the acting listener, so this value proves that it got the
        // message in all four cases, even when the link was dropped ahead of it.
        ASSERT_TRUE(waitFor([&] { return session->meetingMuted(); }));
        // Holds for RemoveLater too: a listener removed during a delivery still gets the message
        // being delivered, and misses the next one.
        EXPECT_EQ(last->heard.front(), "meetingMuted");
        if (what == AddOne || what == RemoveLater) {
            ASSERT_TRUE(waitFor([&] { return first->heard.size() == 2; }));
            // The new listener hears the second message and not the one during which it was added.
            EXPECT_EQ(added->heard,
                      (what == AddOne ? std::vector<QString>{"recordingStatusChanged"} : std::vector<QString>{}));
            // The last listener hears both messages when one was added, and one message when it
            // was removed itself.
            EXPECT_EQ(last->heard.size(), what == AddOne ? 2u : 1u);
        } else {
            // A message that must not arrive cannot be waited for, so the test leaves time for it
            // and then checks that a closed link has delivered nothing more.
            spin(300);
            EXPECT_EQ(first->heard, std::vector<QString>{"meetingMuted"});
            EXPECT_EQ(last->heard, std::vector<QString>{"meetingMuted"});
            // After CloseLink the session and the wire still hold the link. After DropLink nothing
            // may, or a closed link would linger.
            EXPECT_EQ(weakLink.expired(), what == DropLink);
        }
        // Closing the link on purpose with disconnect(true) is not a loss and must not be reported
        // as one.
        EXPECT_TRUE(codes.empty());
    }
}

// Dispatches the signals as the application would and looks at what the server received, so the
// mapping from signal to command to service call is tested as one piece.
TEST(UsersCommands, FlavourTableThroughTheWiring) {
    struct Row {
        const char* what;
        bool zelto;
        // The rows pass generic lambdas, in which the injector's type depends on a template
        // parameter; that is why they write "in.template get".
        std::function<void(qv::di::Injector&)> dispatch;
        Calls expected;
    };
    const std::vector<Row> rows = {
        {"clear a status, Zelto: the mood",
         true,
         [](auto& in) { in.template get<ClearUserStatusSignal>()->dispatch("w_2"); },
         {R"(participants.setParticipantStatus [{"$object":[["userID","w_2"],["status","mood"],["value","NO_STATUS"]]}])"}},
        {"clear a status, other: the hand, lowered by the local user",
         false,
         [](auto& in) { in.template get<ClearUserStatusSignal>()->dispatch("w_2"); },
         {R"(participants.lowerHand [{"$object":[["userId","w_2"],["loweredBy","w_1"]]}])"}},
        {"mood AGREE, other",
         false,
         [](auto& in) { in.template get<MoodSignal>()->dispatch("AGREE"); },
         {status("AGREE")}},
        {"mood RAISE_HAND, other",
         false,
         [](auto& in) { in.template get<MoodSignal>()->dispatch("RAISE_HAND"); },
         {status("RAISE_HAND"), "participants.userRaiseHand []"}},
        {"mood NO_STATUS, other",
         false,
         [](auto& in) { in.template get<MoodSignal>()->dispatch("NO_STATUS"); },
         {status("NO_STATUS"), R"(participants.lowerHand [{"$object":[["userId","w_1"],["loweredBy","w_1"]]}])"}},
        {"mood RAISE_HAND, Zelto",
         true,
         [](auto& in) { in.template get<MoodSignal>()->dispatch("RAISE_HAND"); },
         {status("RAISE_HAND")}},
        {"mood NO_STATUS, Zelto",
         true,
         [](auto& in) { in.template get<MoodSignal>()->dispatch("NO_STATUS"); },
         {status("NO_STATUS")}},
        {"lock and unlock",
         false,
         [](auto& in) {
             // Both values go through the same signal and the same call, so the flag has to arrive
             // unaltered.
             in.template get<LockUserSignal>()->dispatch("w_2", true);
             in.template get<LockUserSignal>()->dispatch("w_2", false);
         },
         {R"(lock.setUserLock [{"$object":[["userId","w_2"],["lock",true]]}])",
          R"(lock.setUserLock [{"$object":[["userId","w_2"],["lock",false]]}])"}},
        {"demote a moderator",
         true,
         [](auto& in) {
             in.template get<ChangeRoleSignal>()->dispatch(ChangeRoleOptions{"w_2", "VIEWER"});
         },
         {R"(participants.setParticipantRole [{"$object":[["userId","w_2"],["role","VIEWER"]]}])"}},
        {"a role change without its members sends nothing",
         false,
         [](auto& in) {
             // The first lacks the role and the second lacks both members. A half-filled change
             // must not reach the server, where it would carry an empty role or user.
             in.template get<ChangeRoleSignal>()->dispatch(ChangeRoleOptions{"w_2", QString()});
             in.template get<ChangeRoleSignal>()->dispatch(ChangeRoleOptions{});
         },
         {}},
        {"presenter, whatever the current flag",
         false,
         [](auto& in) {
             auto u = std::make_shared<User>();
             u->setUserID("w_2");
             u->setName("Bea");
             // The user is already marked as presenter, and the request is still sent: the command
             // does not use the flag to skip it.
             u->setPresenter(true);
             in.template get<PresenterSignal>()->dispatch(u, QStringLiteral("w_1"));
             // A null user sends nothing, which is why the row expects a single call for two
             // dispatches.
             in.template get<PresenterSignal>()->dispatch(nullptr, QStringLiteral("w_1"));
         },
         {R"(participants.assignPresenter [{"$object":[["newPresenterID","w_2"],["newPresenterName","Bea"],["assignedBy","w_1"]]}])"}},
    };
    // A new application context for each row, since the server flavour is loaded into shared
    // parameters and would carry over.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        qv::di::Context ctx;
        installConfigurations(ctx);
        // The fakes stand in for the runtime and the notifications, and are mapped before the
        // context starts, so nothing begins with the real ones.
        ctx.injector().mapShared<IRuntime, FakeRuntime>();
        ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx.start();
        auto& in = ctx.injector();
        // The session and the parameters come from the injector, so the commands act on the same
        // objects that the link is set up with.
        auto session = in.get<IUserSession>();
        auto params = in.get<IConferenceParameters>();
        // Loaded before the link and the service are set up, and before a command has to choose
        // between the two flavours.
        params->load(enterReply(r.zelto));
        Wire wire(*session, params, in.get<DisconnectUserSignal>());
        in.get<IUsersService>()->setupMessageSenderReceiver();
        EXPECT_EQ(wire.calls([&] { r.dispatch(in); }), r.expected);
        // The context still owns the session for a moment after the wire is gone. Taking the link
        // out of the session first keeps it from outliving the wire that made it.
        session->setMainConnection(nullptr);
    }
}
