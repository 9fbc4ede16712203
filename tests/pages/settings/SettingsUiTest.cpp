// The real root offscreen with the three settings pages on screen, filled with a meeting of
// four participants: the profile page in both flavours as a viewer and as a moderator, the
// status page and the lock settings page, on a phone and on a tablet in landscape. PNGs land in
// <build>/screens. Taps go through the layouts to the mediators.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Main.h"
#include "SettingsFixture.h"
#include "core/shell/MainParts.h"
#include "model/LockSettings.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

// Searches depth first and returns the first item that has the name, is visible and has a width. A
// hidden or zero-width item of that name does not end the search, so a visible namesake further on
// is still found. Returns null if there is none.
QQuickItem* findShown(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0) return root;
    for (auto* child : root->childItems())
        if (auto* found = findShown(child, name)) return found;
    return nullptr;
}

// A missing item counts as not showing, so the result of a failed search can be passed straight
// in. The walk up the parents is needed for opacity: an item reports its own value, so one at 1
// inside a parent at 0 would otherwise seem visible.
bool shows(QQuickItem* item) {
    if (!item) return false;
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (!p->isVisible() || p->opacity() == 0) return false;
    return true;
}

// Runs the whole application in a window of the given size, with the users service replaced by the
// recording one. The constructor leaves the user on the video chat page; call ready() before
// pushing further pages, and settle() after each change that may start a page transition.
struct Screen {
    // Declared first and therefore destroyed last, after the shared pointers below have let go of
    // the objects taken from its injector.
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<RecordingUsersService> service;
    Lines moods;

    // The role goes both into the enter reply and onto the local participant, so the two sources
    // agree.
    Screen(int w, int h, bool zelto, const QString& role) {
        // Set before start, so that the value is already there for everything that start sets up.
        // The destructor removes it again.
        qputenv("QV_SCREEN_DPI", "160");
        root.start();
        window = root.window();
        // Leaves service, ui and session null, so a test has to assert on the window before it
        // touches them.
        if (!window) return;
        window->resize(w, h);
        auto& in = root.context().injector();
        in.mapShared<IUsersService, RecordingUsersService>();
        // The cast gives null if the injector returned some other implementation.
        service = std::dynamic_pointer_cast<RecordingUsersService>(in.get<IUsersService>());
        ui = std::dynamic_pointer_cast<UserUISession>(in.get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(in.get<IUserSession>());
        in.get<MoodSignal>()->add([this](const QString& s) { moods.push_back(s); });
        QJsonObject reply{{"fullname", "Ann Lee"}, {"role", role}, {"room", "room-1"}};
        if (zelto) reply.insert("guest", "false");
        in.get<IConferenceParameters>()->load(reply);
        // In the meeting: the bars show, as the join leaves them.
        root.parts().topActionBar().setVisibility(true);
        root.parts().bottomMenu().setVisibility(true);
        session->setUserId("w_1");
        // The first row is the local user, matching the id set just above. In the Zelto flavour
        // that user starts with AGREE, which gives the status page a selection to show.
        const struct {
            const char* id;
            const char* name;
            QString role;
            QString status;
        } people[] = {
            {"w_1", "Ann Lee", role, zelto ? User::AGREE : User::NO_STATUS},
            {"w_2", "Bea Kim", User::MODERATOR, User::NO_STATUS},
            {"w_3", "Carl Diaz", User::VIEWER, User::RAISE_HAND},
            {"w_4", "Dora Nakamura-Oyelaran", User::VIEWER, User::SPEAK_LOUDER},
        };
        // Each user is filled in before being added, so the list never holds one without its role
        // or status.
        for (const auto& p : people) {
            auto u = std::make_shared<User>();
            u->setUserID(p.id);
            u->setName(p.name);
            u->setRole(p.role);
            u->setStatus(p.status);
            session->userList()->addUser(u);
        }
        // Goes on top of the OpenRoom page already in the stack, which is why the expected stacks
        // below start with "OpenRoom", "videochat".
        ui->pushPage(PagesENUM::VIDEO_CHAT);
    }
    ~Screen() { qunsetenv("QV_SCREEN_DPI"); }

    // The window's first size reaches the stage before any page starts.
    void ready() const {
        // The wanted size is read from the window, and the stage is polled for up to two seconds
        // until it has caught up. A timeout is recorded as a failure but does not end the test.
        const double w = window->width(), h = window->height();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return root.parts().stageWidth() == w && root.parts().stageHeight() == h; }, 2000));
        settle();
    }
    void settle() const {
        // The first pause gives a transition time to begin. Without it the stack could still
        // report that it is idle, and the check would run against the old page.
        QTest::qWait(30);
        // Found by object name and used at once, so the page stack must already exist in the
        // window.
        QQuickItem* stack = window->findChild<QQuickItem*>("pageStack");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000));
        QTest::qWait(30);
    }
    QQuickItem* shown(const char* name) const { return findShown(window->contentItem(), name); }
    // Clicks the item's centre, converted to window coordinates: a 100 by 40 item at (20, 200) is
    // clicked at (70, 220). The item must not be null and must lie inside the window, so scroll to
    // it first if needed.
    void tap(QQuickItem* item) const {
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    bool save(const QString& file) const { return window->grabWindow().save(screensDir() + "/" + file); }
    QString title() const { return root.parts().pageName().text(); }
    // Lists the stack from the bottom up, so the current page comes last.
    Lines pages() const {
        Lines out;
        for (const auto& e : ui->stack()) out.push_back(e.value);
        return out;
    }
};

// Buttons that depend on the moderator role alone. The unmute button is left out because it also
// depends on whether the meeting is muted.
const char* const kManagement[] = {"clearAllStatusBtn", "muteAllBtn", "muteAllExceptPresenterBtn", "lockViewersBtn"};

}  // namespace

TEST(SettingsUi, ProfilePageInBothFlavoursAsViewerAndModerator) {
    const struct {
        bool zelto;
        QString role;
        const char* file;
    } rows[] = {
        {false, User::VIEWER, "settings-profile-qva-viewer"},
        {false, User::MODERATOR, "settings-profile-qva-moderator"},
        {true, User::VIEWER, "settings-profile-zelto-viewer"},
        {true, User::MODERATOR, "settings-profile-zelto-moderator"},
    };
    for (const auto& r : rows) {
        for (const auto& [w, h, size] : {std::tuple{360, 640, "phone"}, std::tuple{1280, 800, "tablet"}}) {
            SCOPED_TRACE(std::string(r.file) + " " + size);
            // A new application for each of the eight combinations, so no page or status is left
            // over from the one before.
            Screen s(w, h, r.zelto, r.role);
            ASSERT_NE(s.window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
            s.ready();
            s.ui->pushPage(PagesENUM::PROFILE);
            s.settle();
            // On failure the message gives the stack's depth and top page, which tells a page that
            // was never pushed from one that was pushed but not drawn.
            ASSERT_NE(s.shown("profilePage"), nullptr) << s.pages().size() << " " << s.pages().back().toStdString();
            EXPECT_EQ(s.title(), "Settings");
            // Exactly one of the two shows: the status button for Zelto, the hand button for the
            // other flavour.
            EXPECT_EQ(shows(s.shown("statusBtn0")), r.zelto);
            EXPECT_EQ(shows(s.shown("handBtn0")), !r.zelto);
            for (const char* m : kManagement) EXPECT_EQ(shows(s.shown(m)), r.role == User::MODERATOR) << m;
            // Hidden for moderators too, since the meeting is not muted here.
            EXPECT_FALSE(shows(s.shown("unmuteAllBtn")));
            EXPECT_TRUE(shows(s.shown("logoutButton0")));
            // For a viewer the search returns null, so the label may be read only in this branch.
            if (r.role == User::MODERATOR) {
                EXPECT_EQ(s.shown("clearAllStatusBtn")->property("label").toString(),
                          r.zelto ? "Clear every status" : "Lower every hand");
            }
            EXPECT_TRUE(s.save(QStringLiteral("%1-%2.png").arg(r.file, size)));
        }
    }
}

TEST(SettingsUi, ProfileTapsReachTheMediator) {
    Screen s(360, 640, false, User::MODERATOR);
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    s.ready();
    s.ui->pushPage(PagesENUM::PROFILE);
    s.settle();
    // The server mutes the meeting while the page is open: the pair gives way to unmute all.
    s.session->setMeetingMuted(true);
    s.settle();
    EXPECT_FALSE(shows(s.shown("muteAllBtn")));
    ASSERT_TRUE(shows(s.shown("unmuteAllBtn")));
    EXPECT_TRUE(s.save("settings-profile-qva-moderator-muted-phone.png"));
    s.tap(s.shown("unmuteAllBtn"));
    s.settle();
    // One call and no more, with false for unmuting. The stack checked next shows that the tap
    // closed the profile page as well, which is why it is pushed again for the next step.
    EXPECT_EQ(s.service->calls, Lines{"muteAllUsers false"});
    EXPECT_EQ(s.pages(), (Lines{"OpenRoom", "videochat"}));

    s.ui->pushPage(PagesENUM::PROFILE);
    s.settle();
    s.tap(s.shown("handBtn0"));
    s.settle();
    // The local user has no status in this flavour, so the tap raises the hand.
    EXPECT_EQ(s.moods, Lines{"RAISE_HAND"});
    s.ui->pushPage(PagesENUM::PROFILE);
    s.settle();
    s.tap(s.shown("lockViewersBtn"));
    s.settle();
    // The lock page opens on top of the profile page and does not replace it.
    EXPECT_EQ(s.pages(), (Lines{"OpenRoom", "videochat", "profile", "LockSettings"}));
}

TEST(SettingsUi, StatusPage) {
    for (const auto& [w, h, size] : {std::tuple{360, 640, "phone"}, std::tuple{1280, 800, "tablet"}}) {
        SCOPED_TRACE(size);
        Screen s(w, h, true, User::VIEWER);
        ASSERT_NE(s.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
        s.ready();
        // The profile page goes underneath, as it would for a user who came through it, so that
        // the closing steps have both pages to remove.
        s.ui->pushPage(PagesENUM::PROFILE);
        s.ui->pushPage(PagesENUM::STATUS);
        s.settle();
        ASSERT_NE(s.shown("StatusPage"), nullptr);
        EXPECT_EQ(s.title(), "My status");
        QQuickItem* list = s.shown("moodList0");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->property("count").toInt(), 11);
        EXPECT_EQ(list->property("currentIndex").toInt(), 2);  // AGREE, the local status
        // Selecting the current status when the page opens must not count as a choice, or each
        // visit would send the mood again.
        EXPECT_TRUE(s.moods.empty());
        EXPECT_TRUE(s.save(QStringLiteral("settings-status-%1.png").arg(size)));
        if (QString(size) == "phone") {
            // Below the fold on a phone.
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            // A list view creates rows only near the visible area, so the last row can be looked
            // up only after the scroll has taken effect.
            s.settle();
            QQuickItem* sad = s.shown("statusRow_SAD");
            ASSERT_NE(sad, nullptr);
            s.tap(sad);
            s.settle();
            EXPECT_EQ(s.moods, Lines{"SAD"});
            // A choice closes the status page and the profile page below it.
            EXPECT_EQ(s.pages(), (Lines{"OpenRoom", "videochat"}));
        }
    }
}

TEST(SettingsUi, LockSettingsPage) {
    for (const auto& [w, h, size] : {std::tuple{360, 640, "phone"}, std::tuple{1280, 800, "tablet"}}) {
        SCOPED_TRACE(size);
        Screen s(w, h, false, User::MODERATOR);
        ASSERT_NE(s.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
        s.ready();
        // Set before the page is pushed, so that the switches start from these values and not from
        // a later change.
        s.session->lockSettings()->setDisableMic(true);
        s.session->lockSettings()->setDisablePrivateChat(true);
        s.ui->pushPage(PagesENUM::PROFILE);
        s.ui->pushPage(PagesENUM::LOCKSETTINGS);
        s.settle();
        ASSERT_NE(s.shown("LockSettingsPage"), nullptr);
        EXPECT_EQ(s.title(), "Lock viewers");
        // A switch that is on means the feature is allowed, the reverse of the stored setting:
        // disableMic=true gives an unchecked microphone switch, while the camera, not disabled, is
        // checked.
        EXPECT_TRUE(s.shown("cam")->property("checked").toBool());
        EXPECT_FALSE(s.shown("mic")->property("checked").toBool());
        EXPECT_FALSE(s.shown("privateChat")->property("checked").toBool());
        EXPECT_TRUE(s.save(QStringLiteral("settings-locks-%1.png").arg(size)));
        s.tap(s.shown("cam"));
        s.settle();
        EXPECT_FALSE(s.shown("cam")->property("checked").toBool());
        s.tap(s.shown("apply"));
        s.settle();
        // All five settings are sent, not just the changed one. disableCam is true because of the
        // tap; disableMic and disablePrivateChat keep the values set at the start.
        EXPECT_EQ(s.service->calls, Lines{"saveLockSettings disableCam=true disableMic=true disablePrivateChat=true "
                                          "disablePublicChat=false lockedLayout=false"});
        // In landscape the one pop closes what the split settings page would be.
        const Lines after =
            QString(size) == "phone" ? Lines{"OpenRoom", "videochat"} : Lines{"OpenRoom", "videochat", "profile"};
        // On the phone the profile page goes too, which takes the user back to the video chat.
        EXPECT_EQ(s.pages(), after);
    }
}
