// The entry and exit pages and the bottom menu in the real root, offscreen, on a phone and on a
// tablet in landscape: every view state with its texts, and the menu with its badges. PNGs land
// in <build>/screens.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "Main.h"
#include "core/SaveData.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/shell/MainParts.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "model/chat/IChatMessagesSession.h"
#include "model/presentation/PresentationList.h"
#include "view/navigation/pages/common/MenuButtonsView.h"

namespace {

// mkpath also succeeds when the directory is already there, so each call may ask for it.
QString screens() {
    const QString out = QString::fromLocal8Bit(qgetenv("QV_BINARY_DIR")) + "/screens";
    QDir().mkpath(out);
    return out;
}

// Searches depth first and returns the first match in child order, so of several rows with the
// same name it gives the first one in the tree. isVisible() already takes hidden parents into
// account, but opacity doesn't count here. A match without width is passed over, though its
// children are still searched.
QQuickItem* findShown(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0) return root;
    for (auto* child : root->childItems())
        if (auto* found = findShown(child, name)) return found;
    return nullptr;
}

// The url key is left out, not stored empty, for a meeting without an address.
QVariantMap room(const QString& url, const QString& name, const QDateTime& when) {
    QVariantMap r{{"name", name}, {"timestamp", when}};
    if (!url.isEmpty()) r.insert("url", url);
    return r;
}

// The real root with a store of its own. The directory is declared before the root, so it is
// deleted only after the root has been destroyed; the destructor's body, which clears the
// environment variable, runs before both.
struct Root {
    QTemporaryDir store;
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<FakeRuntime> runtime;
    QString size;

    // The order matters: the store's path and its rooms are in place, and the fakes chosen, before
    // start() builds the application. Without a window it returns early and leaves the pointers
    // null, so callers check window first.
    Root(int w, int h, QString sizeName) : size(std::move(sizeName)) {
        qputenv("QV_SAVE_DATA_DIR", store.path().toLocal8Bit());
        // Three meetings joined before, oldest first; the second had no invitation address.
        SaveData(store.path())
            .save(ISaveData::ROOMS,
                  QVariantList{room("https://meet.example.org/invite/weekly-engineering-sync-2024",
                                    "Weekly engineering sync", QDateTime(QDate(2024, 3, 5), QTime(14, 7))),
                               room({}, "Ad hoc call with the design team about the new onboarding flow",
                                    QDateTime(QDate(2024, 3, 7), QTime(0, 5))),
                               room("https://meet.example.org/invite/board", "Board review",
                                    QDateTime(QDate(2024, 3, 11), QTime(9, 30)))});
        root.useRuntime<FakeRuntime>();
        root.useNotifications<FakeLocalNotifications>();
        root.start();
        window = root.window();
        if (!window) return;
        window->resize(w, h);
        ui = std::dynamic_pointer_cast<UserUISession>(root.context().injector().get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(root.context().injector().get<IUserSession>());
        runtime = std::dynamic_pointer_cast<FakeRuntime>(root.runtime());
    }
    ~Root() { qunsetenv("QV_SAVE_DATA_DIR"); }

    // Finds an item through the object tree whether or not it is visible, while shown() walks the
    // visual tree and gives null for a hidden one.
    QQuickItem* part(const char* name) const { return window->findChild<QQuickItem*>(name); }
    QQuickItem* shown(const char* name) const { return findShown(window->contentItem(), name); }
    // A part of the shell that keeps its place while hidden shows when it is not faded out.
    bool showsPart(const char* name) const {
        QQuickItem* p = part(name);
        if (!p || !p->isVisible() || p->opacity() == 0) return false;
        // An item's own opacity doesn't reflect its parents': a button at 1 inside a bar at 0
        // can't be seen. So each ancestor is checked as well.
        for (QQuickItem* up = p->parentItem(); up; up = up->parentItem())
            if (!up->isVisible() || up->opacity() == 0) return false;
        return true;
    }
    // An item that isn't shown gives an empty string, so a comparison with a text also proves that
    // the item is visible.
    QString textOf(const char* name) const {
        QQuickItem* p = shown(name);
        return p ? p->property("text").toString() : QString();
    }
    // The first wait lets a page change begin, since busy would still be false right after a push.
    // Then the transition gets up to two seconds to end, and the last wait leaves time for layout
    // and bindings. A timeout isn't reported here; the checks that follow would show it.
    void settle() const {
        QTest::qWait(30);
        QQuickItem* stack = part("pageStack");
        QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000);
        QTest::qWait(30);
    }
    // Size and step make up the file name, for example pages-phone-open-room.png. The result is
    // false when the picture can't be written.
    bool save(const QString& what) const {
        return window->grabWindow().save(screens() + "/pages-" + size + "-" + what + ".png");
    }
    // Pops before pushing, so the stack keeps its depth, and settles once after both.
    void replaceTop(const QString& page, const PageDetails& details = {}) {
        ui->popPage();
        ui->pushPage(page, details);
        settle();
    }
};

// One root goes through all the steps, and each relies on the page and stack the previous one
// left. A fatal assertion returns only from this function, so its callers do nothing after it.
void walkThroughEveryPage(int w, int h, const char* sizeName) {
    Root r(w, h, sizeName);
    ASSERT_NE(r.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.window));
    r.settle();

    // Started without a link: the open-room page.
    ASSERT_NE(r.shown("OpenRoomPage"), nullptr);
    EXPECT_EQ(r.textOf("openRoomLabel"), "Type the meeting's address to open it in your browser");
    EXPECT_TRUE(r.save("open-room"));

    // Its recent-rooms button: the three rooms, newest first, below the title and the back button.
    QQuickItem* recent = r.shown("recentRoomsBtn");
    ASSERT_NE(recent, nullptr);
    // mouseClick takes window coordinates, so the item's centre is mapped to the scene first.
    QTest::mouseClick(r.window, Qt::LeftButton, {}, recent->mapToScene(recent->boundingRect().center()).toPoint());
    r.settle();
    ASSERT_NE(r.shown("RecentRoomPage"), nullptr);
    EXPECT_EQ(r.textOf("pageName"), "Recent rooms");
    EXPECT_TRUE(r.showsPart("backBtn"));
    // The rooms were saved oldest first, so finding the last one in the first row shows that the
    // list is reversed. Its stored time, 2024-03-11 at 09:30, is shown day first, as 11/03/24 and
    // 09:30 AM.
    EXPECT_EQ(r.textOf("roomName"), "Board review");
    EXPECT_EQ(r.textOf("date"), "11/03/24");
    EXPECT_EQ(r.textOf("time"), "09:30 AM");
    EXPECT_TRUE(r.save("recent-rooms"));
    // A tap on the first row opens its invitation in the browser.
    QQuickItem* row = r.shown("roomItem");
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(r.window, Qt::LeftButton, {}, row->mapToScene(row->boundingRect().center()).toPoint());
    // The fake runtime notes the address in opened, so no browser starts and the exact link can be
    // compared.
    ASSERT_EQ(r.runtime->opened.size(), 1u);
    EXPECT_EQ(r.runtime->opened[0].toString(), "https://meet.example.org/invite/board");
    QQuickItem* back = r.shown("backBtn");
    QTest::mouseClick(r.window, Qt::LeftButton, {}, back->mapToScene(back->boundingRect().center()).toPoint());
    r.settle();
    EXPECT_NE(r.shown("OpenRoomPage"), nullptr);

    // A join that fails: nothing listens on the address. Then each failure's state.
    r.session->setJoinUrl("http://127.0.0.1:9/quorvia/api/join?meetingID=demo");
    r.replaceTop("login");
    // Both conditions are needed: loading may be false at a moment when no message is on the page
    // yet. The long limit leaves room for a slow connection failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.ui->loading() && r.textOf("messageText") != ""; }, 20000));
    EXPECT_NE(r.shown("tryAgainButton"), nullptr);
    // Each reason is dispatched as the join would report it, and the page must take the state
    // beside it. Only the generic error offers another try.
    const struct {
        const char* reason;
        const char* state;
        bool tryAgain;
    } failures[] = {
        {"genericError", "GenericError", true},
        {"invalidMeetingIdentifier", "InvalidMeetingIdentifier", false},
        {"checksumError", "ChecksumError", false},
        {"invalidPassword", "InvalidPassword", false},
        {"invalidURL", "InvalidURL", false},
        {"authTokenTimedOut", "AuthTokenTimedOut", false},
        {"authTokenInvalid", "AuthTokenInvalid", false},
        {"emptyJoinUrl", "NoRedirect", false},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.state);
        // "emptyJoinUrl" selects a state only while no rooms are stored.
        r.root.context().injector().get<ISaveData>()->save(
            ISaveData::ROOMS, QString(f.state) == "NoRedirect" ? QVariant() : QVariant(QVariantList{}));
        // The rooms are saved before this, because the page picks its state when the reason
        // arrives.
        r.ui->unsuccessJoined().dispatch(f.reason);
        r.settle();
        QQuickItem* page = r.shown("loginPage");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->state(), f.state);
        EXPECT_FALSE(r.textOf("messageText").isEmpty());
        // shown() gives null for a hidden button, so this checks both that it appears for the
        // generic error and that it is gone for the others.
        EXPECT_EQ(r.shown("tryAgainButton") != nullptr, f.tryAgain);
        EXPECT_FALSE(r.showsPart("topActionBar"));
        EXPECT_TRUE(r.save(QString("login-") + f.state));
    }

    // The guest's wait, the exit question and each disconnect state, over a meeting page.
    MainParts& parts = r.root.parts();
    // The meeting page takes the login page's place, so the pages pushed from here on lie over it
    // and popping them leads back to it.
    r.replaceTop("videochat");
    r.ui->pushPage("Guest");
    r.settle();
    EXPECT_EQ(r.textOf("messageText"), "Waiting for a moderator to let you in…");
    EXPECT_NE(r.shown("exitButton"), nullptr);
    EXPECT_TRUE(r.save("guest"));
    // Taken off so that the exit question lies directly over the meeting page, where its "no" must
    // lead.
    r.ui->popPage();
    // Both bars are switched on first; otherwise the menu's absence on the exit page would prove
    // nothing.
    parts.topActionBar().setVisible(true);
    parts.bottomMenu().setVisibility(true);
    r.ui->pushPage("Exit");
    r.settle();
    EXPECT_EQ(r.textOf("messageText"), "Do you want to leave the meeting?");
    EXPECT_NE(r.shown("yesButton"), nullptr);
    EXPECT_NE(r.shown("noButton"), nullptr);
    EXPECT_FALSE(r.showsPart("bottomMenu"));
    EXPECT_TRUE(r.save("exit"));
    QQuickItem* no = r.shown("noButton");
    QTest::mouseClick(r.window, Qt::LeftButton, {}, no->mapToScene(no->boundingRect().center()).toPoint());
    r.settle();
    // "No" must do two things: take the question off the stack and bring back the menu that it had
    // hidden.
    EXPECT_EQ(r.ui->currentPage(), "videochat");
    EXPECT_TRUE(parts.bottomMenu().visible());
    // The code is passed as the page's details and decides state, text and whether reconnecting is
    // offered. It is offered after a lost connection or leaving by oneself, codes 2 and 3, but not
    // when the meeting ended or the user was removed or refused.
    const struct {
        int code;
        const char* state;
        const char* text;
        bool reconnect;
    } codes[] = {
        {1, "MEETING_ENDED", "The meeting has ended.", false},
        {2, "CONNECTION_DROPPED", "The connection to the meeting was lost.", true},
        {3, "USER_LOGGED_OUT", "You have left the meeting.", true},
        {4, "USER_KICKED_OUT", "You were removed from the meeting.", false},
        {5, "MODERATOR_DENIED", "A moderator did not let you into the meeting.", false},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.state);
        r.ui->pushPage("Disconnect", c.code);
        r.settle();
        QQuickItem* page = r.shown("DisconnectPage");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->state(), c.state);
        EXPECT_EQ(r.textOf("messageText0"), c.text);
        EXPECT_EQ(r.shown("reconnectButton") != nullptr, c.reconnect);
        EXPECT_NE(r.shown("exitButton"), nullptr);
        EXPECT_TRUE(r.save(QString("disconnect-") + c.state));
        // Popped each time, so the next code gets a new page over the meeting page and can't pass
        // on the state of the one before.
        r.ui->popPage();
        r.settle();
    }
}

}  // namespace

// The size's name goes only into the picture names here; the pages themselves get just width and
// height.
TEST(PagesUi, EveryPageOnAPhone) { walkThroughEveryPage(360, 640, "phone"); }

TEST(PagesUi, EveryPageOnATabletInLandscape) { walkThroughEveryPage(1280, 800, "tablet"); }

TEST(PagesUi, MenuWithItsBadges) {
    // Each size gets a new root, so no badge or page from the phone run carries over to the
    // tablet.
    for (const auto& [w, h, name] : {std::tuple{360, 640, "phone"}, std::tuple{1280, 800, "tablet"}}) {
        Root r(w, h, name);
        ASSERT_NE(r.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(r.window));
        r.settle();
        // In a meeting, as the connect flow leaves it: a moderator on the video chat page.
        MainParts& parts = r.root.parts();
        parts.topActionBar().setVisible(true);
        parts.bottomMenu().setVisibility(true);
        parts.pageName().setText("Weekly engineering sync");
        // The session and the user share the id me1, which makes this user the one at the device.
        // The role is set before the user is added, so whoever reacts to the addition already sees
        // a moderator.
        r.session->setUserId("me1");
        auto me = std::make_shared<User>();
        me->setUserID("me1");
        me->setRole(User::MODERATOR);
        r.session->userList()->addUser(me);
        r.replaceTop("videochat");

        auto* menu = qobject_cast<MenuButtonsView*>(r.part("bottomMenu"));
        ASSERT_NE(menu, nullptr);
        // The dot lies inside the button's skin, not in the button's own children, so it is
        // reached through skinItem. A missing button, skin or dot also gives false, so the checks
        // for false prove little until the same lookup gives true further down.
        auto badge = [&](const char* button) {
            QQuickItem* b = r.part(button);
            auto* skin = b ? b->property("skinItem").value<QQuickItem*>() : nullptr;
            auto* dot = skin ? skin->findChild<QQuickItem*>("notification") : nullptr;
            return dot && dot->isVisible();
        };
        // The starting state: with only the user in the meeting and nothing received, no badge is
        // lit and desk sharing isn't offered.
        EXPECT_FALSE(badge("menuChatButton"));
        EXPECT_FALSE(badge("menuParticipantsButton"));
        EXPECT_FALSE(badge("menuPresentationButton"));
        EXPECT_FALSE(r.part("menuDeskshareButton")->isVisible());
        EXPECT_TRUE(r.save("menu"));

        auto guest = std::make_shared<User>();
        guest->setUserID("g1");
        // One event for each badge: a guest waiting to be let in, a new chat message, and a slide
        // change in the current presentation.
        r.session->guestList()->addUser(guest);
        r.root.context().injector().get<IChatMessagesSession>()->newChatMessageSignal().dispatch("ann", true);
        auto presentation = r.session->presentationList()->addPresentation("slides.pdf", "p1", 4, true);
        // Made current before its slide signal is sent, so that the change concerns the
        // presentation on show. The signal is dispatched by hand; no slide really changes.
        r.session->presentationList()->setCurrentPresentation(presentation);
        presentation->slideChangeSignal().dispatch();
        // The desk-share and push-to-talk buttons as their rules show them.
        menu->setDeskshareButtonVisibility(true);
        menu->pushToTalk()->setShown(true);
        menu->setPushToTalkSpacerIncluded(true);
        r.settle();
        EXPECT_TRUE(badge("menuChatButton"));
        EXPECT_TRUE(badge("menuParticipantsButton"));
        EXPECT_TRUE(badge("menuPresentationButton"));
        EXPECT_TRUE(r.part("menuDeskshareButton")->isVisible());
        EXPECT_TRUE(r.part("pushToTalkButton")->isVisible());
        EXPECT_TRUE(r.save("menu-badges"));

        // Tablet in landscape: the chat button goes to the split chat.
        const QStringList chatTarget = r.part("menuChatButton")->property("navigateTo").toStringList();
        // The phone's button carries three page names and the tablet's a single one. The click
        // below must open the first of them: chatrooms on the phone, SplitChat on the tablet.
        EXPECT_EQ(chatTarget, QString(name) == QLatin1String("tablet")
                                  ? QStringList{"SplitChat"}
                                  : (QStringList{"chatrooms", "chat", "selectparticipant"}));
        QQuickItem* chat = r.part("menuChatButton");
        QTest::mouseClick(r.window, Qt::LeftButton, {}, chat->mapToScene(chat->boundingRect().center()).toPoint());
        // Checked before settling, because the session's current page changes with the click
        // itself, while the view follows with its transition.
        EXPECT_EQ(r.ui->currentPage(), chatTarget.first());
        r.settle();
        // Opening the chat puts its badge out again, on both sizes.
        EXPECT_FALSE(badge("menuChatButton"));
    }
}
