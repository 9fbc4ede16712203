// The bottom menu's mediator with a fake view: button targets by the tablet test, the three
// badges, the desk-share button, push-to-talk, the background notification and invocation with a
// join link. The conference link is real, against the scripted RTMP server.
#include <QCoreApplication>

#include "PagesFixture.h"
#include "core/connection/DeskshareConnection.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/connection/VideoConnection.h"
#include "core/connection/VoiceConnection.h"
#include "core/connection/VoiceStreamManager.h"
#include "model/ConferenceParameters.h"
#include "model/UserList.h"
#include "model/chat/ChatMessagesSession.h"
#include "model/presentation/PresentationList.h"
#include "support/FakeAudio.h"
#include "support/FakeRtmpServer.h"
#include "support/Wait.h"
#include "view/navigation/pages/chatrooms/ChatListRow.h"
#include "view/navigation/pages/common/IMenuButtonsView.h"

namespace {

// A plain store for what the mediator sets. setNavigateTo replaces the whole list, so a test can
// compare the targets directly.
struct FakeNavButton : INavigationButton {
    NavigationSignal clicks;
    int transition = 0;
    QStringList targets;
    QString details;
    NavigationSignal& navigationSignal() override { return clicks; }
    int transitionAnimation() const override { return transition; }
    void setTransitionAnimation(int t) override { transition = t; }
    QStringList navigateTo() const override { return targets; }
    void setNavigateTo(const QStringList& t) override { targets = t; }
    QString pageDetails() const override { return details; }
    void setPageDetails(const QString& d) override { details = d; }
    void dispose() override {}
};

// Starts hidden and enabled. The pointer signals are dispatched by the tests without regard to
// either flag, so the mediator also gets presses that a real hidden button might not send.
struct FakePushToTalk : IPushToTalkButton {
    PushToTalkPointerSignal press, release, out;
    bool shown = false;
    bool enabled = true;
    PushToTalkPointerSignal& pressSignal() override { return press; }
    PushToTalkPointerSignal& releaseSignal() override { return release; }
    PushToTalkPointerSignal& pointerOutSignal() override { return out; }
    bool isShown() const override { return shown; }
    void setShown(bool s) override { shown = s; }
    bool isButtonEnabled() const override { return enabled; }
    void setButtonEnabled(bool e) override { enabled = e; }
};

// Holds every value the menu's mediator can set, so the tests read results from fields. The badge
// array is indexed by the numeric value of MenuBadge, which must therefore stay within 0 to 2.
struct FakeMenuView : QObject, IMenuButtonsView {
    FakeNavButton deskshare, videoChat, presentation, chat, participants;
    FakePushToTalk ptt;
    bool badges[3] = {false, false, false};
    bool deskshareShown = false;
    bool spacer = false;
    FakeMenuView() {
        // These lists play the part of what the layout assigns. The mediator has to put exactly
        // these back when the stage is no longer a tablet in landscape.
        chat.targets = {"chatrooms", "chat", "selectparticipant"};
        participants.targets = {"participants", "userdetais"};
    }
    INavigationButton* menuDeskshareButton() override { return &deskshare; }
    INavigationButton* menuVideoChatButton() override { return &videoChat; }
    INavigationButton* menuPresentationButton() override { return &presentation; }
    INavigationButton* menuChatButton() override { return &chat; }
    INavigationButton* menuParticipantsButton() override { return &participants; }
    IPushToTalkButton* pushToTalkButton() override { return &ptt; }
    bool badgeVisible(MenuBadge b) const override { return badges[static_cast<int>(b)]; }
    void setBadgeVisible(MenuBadge b, bool v) override { badges[static_cast<int>(b)] = v; }
    void setDeskshareButtonVisibility(bool v) override { deskshareShown = v; }
    void setPushToTalkSpacerIncluded(bool i) override { spacer = i; }
    bool badge(MenuBadge b) const { return badgeVisible(b); }
};

// Links as the join stores them, recording their closing; made directly, they have no
// transport of their own to close.
struct FakeVoice : VoiceConnection {
    // A plain field: changing it sends no signal, so the menu notices only when something makes it
    // ask callActive again.
    bool active = false;
    // Keeps the argument of each disconnect call, so the length shows how often the link was
    // closed and the values show whether it was marked as done by the user.
    std::vector<bool> closes;
    bool callActive() const override { return active; }
    void disconnect(bool user) override { closes.push_back(user); }
};
struct FakeVideo : VideoConnection {
    std::vector<bool> closes;
    void disconnect(bool user) override { closes.push_back(user); }
};
// Only disconnect is replaced. The streaming flag and its signal remain those of the base class,
// and the desk-share test relies on them.
struct FakeSharing : DeskshareConnection {
    std::vector<bool> closes;
    void disconnect(bool user) override { closes.push_back(user); }
};

// The id doubles as the name. The role defaults to viewer, so a test that needs a moderator has to
// say so.
std::shared_ptr<User> user(const QString& id, const QString& role = User::VIEWER) {
    auto u = std::make_shared<User>();
    u->setUserID(id);
    u->setName(id);
    u->setRole(role);
    return u;
}

// The row passed as page details when the public chat is open: it is marked public and has no
// partner.
std::shared_ptr<ChatListRow> publicRow() {
    auto r = std::make_shared<ChatListRow>();
    r->name = "Public";
    r->publicChat = true;
    r->user = std::shared_ptr<User>();
    return r;
}
// A null partner gives a row with neither user nor id, as when the other person has left. Such a
// row matches no sender.
std::shared_ptr<ChatListRow> privateRow(const std::shared_ptr<User>& partner) {
    auto r = std::make_shared<ChatListRow>();
    r->user = partner;
    r->userID = partner ? partner->userID() : QString();
    return r;
}
std::shared_ptr<ChatListRow> newChatRow() {
    auto r = std::make_shared<ChatListRow>();
    r->button = true;
    return r;
}

// The base for the menu tests: a session with the local user "me1" as a viewer, and the mediator
// already attached to the fake view when each test begins.
struct Menu : PagesFixture {
    FakeMenuView view;
    std::shared_ptr<IChatMessagesSession> chat;

    // The base set-up comes first because it provides the context and the session used here. "me1"
    // is listed before the view is added, so the mediator finds the local user from the start.
    void SetUp() override {
        PagesFixture::SetUp();
        chat = ctx.injector().get<IChatMessagesSession>();
        session->setUserId("me1");
        session->userList()->addUser(user("me1"));
        add(&view);
    }
    void TearDown() override { remove(&view); }
    // Reports a new root size and waits, for at most two seconds, until the resize has been
    // announced. Without the wait a test could read targets that belong to the old size.
    void stage(double w, double h) {
        bool resized = false;
        // Added before the size is reported, so that an announcement made at once isn't missed.
        const auto id = parts->stageResizeSignal().add([&] { resized = true; });
        parts->reportRootSize(w, h, false);
        waitFor([&] { return resized; }, 2000);
        // The listener refers to a local variable and must be gone before this function returns.
        parts->stageResizeSignal().remove(id);
    }
    // Goes through the user list's own role change, so the menu hears of it as it would of a
    // promotion during a meeting.
    void setRole(const QString& role) { session->userList()->roleChange("me1", role); }
};

}  // namespace

// The test takes width divided by dpi and wants at least 7 inches in landscape. At 160 dpi, 1280
// pixels are 8 inches and pass, while 800 by 1280 is 5 inches wide and upright and fails.
TEST_F(Menu, ChatAndParticipantsFollowTheTabletTest) {
    runtime->dpi = 160;
    stage(1280, 800);  // 8 inches wide: a tablet in landscape
    EXPECT_EQ(view.chat.targets, QStringList{"SplitChat"});
    EXPECT_EQ(view.participants.targets, QStringList{"SplitParticipants"});
    stage(800, 1280);
    EXPECT_EQ(view.chat.targets, (QStringList{"chatrooms", "chat", "selectparticipant"}));
    EXPECT_EQ(view.participants.targets, (QStringList{"participants", "userdetais"}));
    // 1120 / 160 is 7, so the limit itself still counts as a tablet.
    stage(1120, 800);  // exactly 7 inches
    EXPECT_EQ(view.chat.targets, QStringList{"SplitChat"});
    // 360 / 160 is 2.25 inches, and the lists from the layout are back once more.
    stage(360, 640);
    EXPECT_EQ(view.participants.targets, (QStringList{"participants", "userdetais"}));
    // The other buttons keep what the layout gave them.
    EXPECT_TRUE(view.presentation.targets.isEmpty());
    EXPECT_TRUE(view.videoChat.targets.isEmpty());
}

// A message for the chat on screen clears the badge and one for any other chat sets it. The user's
// own messages leave it alone, except on "SplitChat", where it is cleared.
TEST_F(Menu, ChatBadgeRules) {
    auto ann = user("ann");
    auto bob = user("bob");
    session->userList()->addUser(ann);
    session->userList()->addUser(bob);
    const struct {
        const char* what;
        const char* page;
        PageDetails details;
        const char* sender;
        bool isPublic;
        // Wherever a message must change the badge, before is the opposite of after. The two cases
        // in which an own message changes nothing start once from on and once from off.
        bool before;
        bool after;
    } cases[] = {
        {"public message on the video chat", "videochat", {}, "ann", true, false, true},
        {"public message, public chat open", "chat", publicRow(), "ann", true, true, false},
        {"private message, public chat open", "chat", publicRow(), "ann", false, false, true},
        {"private message, sender's chat open, earlier badge", "chat", privateRow(ann), "ann", false, true, false},
        {"public message, sender's private chat open", "chat", privateRow(ann), "ann", true, false, true},
        {"private message, another chat open", "chat", privateRow(bob), "ann", false, false, true},
        {"private message, sender's details page", "userdetais", ann, "ann", false, true, false},
        {"private message, a departed partner's row", "chat", privateRow(nullptr), "ann", false, false, true},
        {"public message, the new-chat row", "chatrooms", newChatRow(), "ann", true, true, false},
        {"public message on the chat rooms", "chatrooms", {}, "ann", true, true, false},
        {"own message outside the split chat", "videochat", {}, "me1", true, true, true},
        {"own message, badge off", "participants", {}, "me1", false, false, false},
        {"own message on the split chat", "SplitChat", {}, "me1", true, true, false},
        {"other's message on the split chat", "SplitChat", {}, "ann", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->pushPage(c.page, c.details);
        // Set after the push, because reaching the chat rooms or the split chat hides the badge by
        // itself and would spoil the starting value.
        view.badges[int(MenuBadge::Chat)] = c.before;
        chat->newChatMessageSignal().dispatch(c.sender, c.isPublic);
        EXPECT_EQ(view.badge(MenuBadge::Chat), c.after);
        // Puts another page between the cases, so that two "chat" cases in a row are separate
        // visits with their own details.
        ui->pushPage("presentation");
    }
    // Reaching the chat rooms or the split chat hides it.
    for (const char* page : {"chatrooms", "SplitChat"}) {
        view.badges[int(MenuBadge::Chat)] = true;
        ui->pushPage(page);
        EXPECT_FALSE(view.badge(MenuBadge::Chat)) << page;
        ui->popPage();
    }
}

// The badge needs three things at once: the local user is a moderator, at least one guest is
// waiting, and the participants page isn't open.
TEST_F(Menu, GuestBadgeForAModeratorAwayFromTheParticipants) {
    ui->pushPage("videochat");
    session->guestList()->addUser(user("g1"));
    EXPECT_FALSE(view.badge(MenuBadge::Participants));  // a viewer never gets it
    setRole(User::MODERATOR);                           // promoted while a guest waits
    EXPECT_TRUE(view.badge(MenuBadge::Participants));
    ui->pushPage("participants");
    EXPECT_FALSE(view.badge(MenuBadge::Participants));
    // The guest arrives while the list is on screen, where the moderator can already see them, so
    // no badge appears.
    session->guestList()->addUser(user("g2"));
    EXPECT_FALSE(view.badge(MenuBadge::Participants));
    ui->pushPage("chatrooms");
    session->guestList()->addUser(user("g3"));
    EXPECT_TRUE(view.badge(MenuBadge::Participants));
    session->guestList()->removeUser("g3");
    EXPECT_TRUE(view.badge(MenuBadge::Participants));  // others still wait
    session->guestList()->removeUser("g1");
    session->guestList()->removeUser("g2");
    // Only with the last guest gone is the badge hidden. g1 and g2 were still in the list when g3
    // left.
    EXPECT_FALSE(view.badge(MenuBadge::Participants));
}

TEST_F(Menu, GuestBadgeChecksOnceWhenTheFirstLoadingEnds) {
    setRole(User::MODERATOR);
    ui->pushPage("videochat");
    view.badges[int(MenuBadge::Participants)] = false;
    // Guests listed before the menu heard of them: the first end of a loading shows the badge.
    session->guestList()->userAddedSignal().removeAll();
    session->guestList()->addUser(user("g1"));
    ui->setLoading(true);
    // The start of loading must not trigger the check, only its end.
    EXPECT_FALSE(view.badge(MenuBadge::Participants));
    ui->setLoading(false);
    EXPECT_TRUE(view.badge(MenuBadge::Participants));
    // Cleared by hand while g1 still waits, so a second check would show it again and be caught.
    view.badges[int(MenuBadge::Participants)] = false;
    ui->setLoading(false);  // later ends are not followed
    EXPECT_FALSE(view.badge(MenuBadge::Participants));
}

// The menu listens to each presentation that becomes current. A slide change sets the badge unless
// the presentation page is open, and opening that page clears it.
TEST_F(Menu, PresentationBadgeOnSlideChangesAwayFromThePresentation) {
    auto list = session->presentationList();
    auto first = list->addPresentation("a.pdf", "p1", 3, true);
    list->setCurrentPresentation(first);
    ui->pushPage("presentation");
    first->slideChangeSignal().dispatch();
    // The slide changed in front of the user, so there is nothing to point out.
    EXPECT_FALSE(view.badge(MenuBadge::Presentation));
    ui->pushPage("videochat");
    first->slideChangeSignal().dispatch();
    EXPECT_TRUE(view.badge(MenuBadge::Presentation));
    ui->pushPage("presentation");
    EXPECT_FALSE(view.badge(MenuBadge::Presentation));
    // A later presentation is followed too, and the earlier one stays followed.
    auto second = list->addPresentation("b.pdf", "p2", 2, false);
    list->setCurrentPresentation(second);
    ui->popPage();  // back to "videochat"
    second->slideChangeSignal().dispatch();
    EXPECT_TRUE(view.badge(MenuBadge::Presentation));
    // Cleared by hand so that the next check can only be met by the earlier presentation's signal.
    view.badges[int(MenuBadge::Presentation)] = false;
    first->slideChangeSignal().dispatch();
    EXPECT_TRUE(view.badge(MenuBadge::Presentation));
}

TEST_F(Menu, DeskshareButtonWhileADesktopIsShared) {
    auto sharing = std::make_shared<FakeSharing>();
    // Already streaming when the session receives the link, so the menu must read the present
    // value on attaching and can't rely on later changes alone.
    sharing->setIsStreaming(true);
    session->setDeskshareConnection(sharing);
    EXPECT_TRUE(view.deskshareShown);
    sharing->setIsStreaming(false);
    EXPECT_FALSE(view.deskshareShown);
    session->setDeskshareConnection(sharing);  // the same link again: still one subscription
    // A second subscription to the same link would make every change run the handler twice, and
    // would leave one behind if only one were removed.
    EXPECT_EQ(sharing->isStreamingSignal().numListeners(), 1u);
    sharing->setIsStreaming(true);
    EXPECT_TRUE(view.deskshareShown);
    remove(&view);
    EXPECT_EQ(sharing->isStreamingSignal().numListeners(), 0u);
    // The view is added again because TearDown removes it and expects it to be attached.
    add(&view);
}

// Push-to-talk needs an active call and voice streams. While it is on, the gain is 0 except during
// a press, and switching it off restores the default gain.
TEST_F(Menu, PushToTalk) {
    auto voice = std::make_shared<FakeVoice>();
    // A microphone attached on a link that never connects: nothing is sent.
    qv::rtmp::NetConnection idle;
    auto streams = std::make_shared<VoiceStreamManager>(std::make_shared<FakeAudioDevices>());
    streams->publish(&idle, QStringLiteral("mic"), QStringLiteral("SPEEX"), false);
    // Makes sure a microphone is attached before any gain is read, so the gain checks below are
    // about a live one.
    ASSERT_TRUE(streams->isMicEnabled());
    session->setVoiceConnection(voice);
    session->setVoiceStreamManager(streams);

    // Off while no call is active, though asked for.
    session->setPushToTalk(true);
    EXPECT_FALSE(view.ptt.shown);
    EXPECT_FALSE(view.spacer);
    EXPECT_EQ(streams->gain(), VoiceStreamManager::kDefaultGain);

    voice->active = true;
    // The setting was already true. It is set again because the change of active alone told the
    // menu nothing.
    session->setPushToTalk(true);  // during a call: the microphone goes quiet at once
    EXPECT_TRUE(view.ptt.shown);
    EXPECT_TRUE(view.spacer);
    // Silence starts with the mode and not with the first release, or the user would be heard
    // until they touched the button.
    EXPECT_EQ(streams->gain(), 0);
    view.ptt.press.dispatch();
    EXPECT_EQ(streams->gain(), VoiceStreamManager::kDefaultGain);
    view.ptt.out.dispatch();  // the finger slid off
    // Sliding off the button counts as letting go. Otherwise the microphone would stay open with
    // no release to close it.
    EXPECT_EQ(streams->gain(), 0);
    view.ptt.press.dispatch();
    view.ptt.release.dispatch();
    EXPECT_EQ(streams->gain(), 0);

    session->setPushToTalk(false);
    EXPECT_FALSE(view.ptt.shown);
    EXPECT_FALSE(view.spacer);
    // Without this the microphone would stay silent after the mode ends, with no button left to
    // open it.
    EXPECT_EQ(streams->gain(), VoiceStreamManager::kDefaultGain);

    // A call without its streams yet: no gain, and the button stays off.
    session->setVoiceStreamManager(nullptr);
    session->setPushToTalk(true);
    EXPECT_FALSE(view.ptt.shown);
    // The press arrives with no stream manager set, so the handler must cope with its absence.
    view.ptt.press.dispatch();  // nothing to open

    // The local user's mute enables or disables the button.
    session->userList()->userJoinAudio("me1", "v1", false, false);
    // The mute change is addressed by the voice id "v1", which the call before tied to "me1". The
    // user id isn't used here.
    session->userList()->userMuteChange("v1", true);
    EXPECT_FALSE(view.ptt.enabled);
    session->userList()->userMuteChange("v1", false);
    EXPECT_TRUE(view.ptt.enabled);
}

// The notification and the conference link, against the scripted server.
struct MenuInAMeeting : Menu {
    std::unique_ptr<FakeRtmpServer> server;
    std::shared_ptr<IQuorviaConnection> conference;

    // Starts a scripted server, connects the injected conference link to it and hands the link to
    // the session once it is up. Returns false if the connection doesn't succeed in time, so
    // callers must check the result.
    bool join() {
        // The script answers the user id request with "me1", the id the fixture gave the session.
        // A call named "test.drop" makes the server close the link.
        server = std::make_unique<FakeRtmpServer>(QJsonDocument::fromJson(R"({
            "replies": {"participants.getMyUserId": {"result": "me1"}},
            "on_call": {"test.drop": [{"close": true}]}})")
                                                      .object());
        conference = ctx.injector().get<IQuorviaConnection>();
        conference->setUri(QStringLiteral("rtmp://127.0.0.1:%1/conference").arg(server->port()));
        bool up = false;
        // Added before connect, so that the success can't pass unheard.
        conference->successConnected().add([&] { up = true; });
        auto params = std::make_shared<ConferenceParameters>();
        params->load(QJsonDocument::fromJson(R"({"fullname":"Me","role":"VIEWER","room":"r1"})").object());
        conference->connect(params);
        if (!waitFor([&] { return up; })) return false;
        session->setMainConnection(conference);
        return true;
    }
    // Lets the server end the link and waits until the client has noticed, so the tests see a real
    // loss and not a local close.
    void drop() {
        conference->sendMessage("test.drop", nullptr, nullptr);
        waitFor([&] { return !conference->connection()->connected(); });
    }
};

TEST_F(MenuInAMeeting, BackgroundNotificationOnlyWhileTheConferenceLinkIsUp) {
    // One trip to the background and back. It returns whether a notification was posted, and on
    // the way checks that the idle mode changes and that "running" is cancelled, even if nothing
    // was posted.
    auto post = [&] {
        notifications->posted.clear();
        runtime->deactivate();
        EXPECT_EQ(runtime->idleMode, SystemIdleMode::Normal);
        // Read before the return to the foreground, so the answer covers the time in the
        // background only.
        const bool posted = !notifications->posted.empty();
        runtime->activate();
        EXPECT_EQ(runtime->idleMode, SystemIdleMode::KeepAwake);
        EXPECT_EQ(notifications->cancelled.back(), "running");
        return posted;
    };
    EXPECT_FALSE(post()) << "before a join";
    ASSERT_TRUE(join());
    ASSERT_TRUE(post()) << "in a meeting";
    notifications->posted.clear();
    runtime->deactivate();
    ASSERT_EQ(notifications->posted.size(), 1u);
    const LocalNotification& n = notifications->posted[0];
    EXPECT_EQ(n.code, "running");
    EXPECT_EQ(n.title, "Quorvia");
    EXPECT_EQ(n.body, "You are still in the meeting");
    EXPECT_TRUE(n.ongoing);
    EXPECT_FALSE(n.sound);
    EXPECT_FALSE(n.vibrate);
    // Allows five seconds either way, because the clock moves on between posting and checking.
    EXPECT_LE(qAbs(n.time.secsTo(QDateTime::currentDateTime())), 5);
    runtime->activate();

    drop();
    EXPECT_FALSE(post()) << "after a dropped link";
    ASSERT_TRUE(join());
    EXPECT_TRUE(post()) << "in the next meeting";
    session->logoutSignal().dispatch();
    EXPECT_FALSE(post()) << "after logout";
    ASSERT_TRUE(join());
    // The link is up again, yet nothing is posted: the logout has ended the notifications for this
    // menu, and a new join doesn't bring them back.
    EXPECT_FALSE(post()) << "a later meeting, after a logout";
}

// An invocation with a link must store it, close all four connections as the user's own act, and
// replace the top page with a fresh login, without the closing being taken for a lost connection.
TEST_F(MenuInAMeeting, JoinLinkDuringAMeetingClosesTheLinksAndStartsALogin) {
    ASSERT_TRUE(join());
    auto voice = std::make_shared<FakeVoice>();
    auto video = std::make_shared<FakeVideo>();
    auto sharing = std::make_shared<FakeSharing>();
    session->setVoiceConnection(voice);
    session->setVideoConnection(video);
    session->setDeskshareConnection(sharing);
    int drops = 0;
    // Counts reports of a disconnected user. Even one would mean that closing the links on purpose
    // was treated as a drop.
    ctx.injector().get<DisconnectUserSignal>()->add([&](const int&) { ++drops; });
    ui->pushPage("videochat");
    ui->pushPage("chat");
    std::vector<std::pair<QString, bool>> changes;
    ui->pageChangedSignal().add([&](const std::optional<QString>& p, bool removed, int t) {
        EXPECT_EQ(t, 0);
        changes.emplace_back(p.value_or(""), removed);
    });

    runtime->invoke({"https://other.example.org/quorvia/api/join?meetingID=m2", "--extra"});
    EXPECT_EQ(session->joinUrl(), "https://other.example.org/quorvia/api/join?meetingID=m2");
    EXPECT_FALSE(conference->connection()->connected());
    // A single entry means the link was closed once, and true marks it as closed by the user.
    EXPECT_EQ(voice->closes, std::vector<bool>{true});
    EXPECT_EQ(video->closes, std::vector<bool>{true});
    EXPECT_EQ(sharing->closes, std::vector<bool>{true});
    EXPECT_FALSE(parts->mainshell().visible());
    // Only the top page, "chat", is popped, which brings "videochat" back. The login page is then
    // pushed on top of it.
    EXPECT_EQ(changes, (std::vector<std::pair<QString, bool>>{{"videochat", true}, {"login", false}}));
    EXPECT_EQ(pages(), (std::vector<QString>{"videochat", "login"}));
    // Gives a late report from the closing links time to arrive before the count is checked.
    spin(100);
    EXPECT_EQ(drops, 0) << "closing the links reports no drop";
}

// Only the first argument counts, and it must contain a scheme. In the last of these lists a good
// link stands second, after an empty text, and is ignored.
TEST_F(Menu, InvocationWithoutAJoinLinkIsIgnored) {
    session->setJoinUrl("https://meet.example.org/j1");
    ui->pushPage("login");
    for (const QStringList& args : {QStringList{}, QStringList{"--verbose"}, QStringList{"/home/me/file.txt"},
                                    QStringList{"meet.example.org/join"}, QStringList{"", "https://x.example/j"}}) {
        runtime->invoke(args);
        EXPECT_EQ(session->joinUrl(), "https://meet.example.org/j1") << args.join(' ').toStdString();
        EXPECT_TRUE(parts->mainshell().visible());
        EXPECT_EQ(pages(), std::vector<QString>{"login"});
    }
    // The only page is popped and pushed again, so that a fresh login page starts.
    std::vector<std::pair<QString, bool>> changes;
    ui->pageChangedSignal().add(
        [&](const std::optional<QString>& p, bool removed, int) { changes.emplace_back(p.value_or(""), removed); });
    runtime->invoke({"quorvia://join?x=1"});
    EXPECT_EQ(session->joinUrl(), "quorvia://join?x=1");
    // With "login" as the only page, the pop leaves none, which the listener records as an empty
    // name with removed set to true.
    EXPECT_EQ(changes, (std::vector<std::pair<QString, bool>>{{"", true}, {"login", false}}));
}
