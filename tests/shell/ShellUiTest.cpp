// The real root offscreen: what it shows on a phone and on a tablet, the back key, the loading
// overlay, the icons at every density. PNGs land in <build>/screens.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Main.h"
#include "core/runtime/FakeRuntime.h"
#include "core/runtime/QtRuntime.h"
#include "core/shell/MainParts.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/skins/IconRenderer.h"

namespace {

// Names of the icons in the resource folder, without the suffix. The number before "dip" at the
// end is the size in density-independent pixels. The icon test compares this list with the folder
// both ways, so an added or removed SVG needs the same change here.
const QStringList kIcons = {
    "ic_access_time_black_32dip",
    "ic_account_circle_black_32dip",
    "ic_account_circle_black_72dip",
    "ic_close_black_32dip",
    "ic_desktop_windows_black_32dip",
    "ic_exit_to_app_black_32dip",
    "ic_fast_forward_black_32dip",
    "ic_fast_rewind_black_32dip",
    "ic_fiber_manual_record_black_48dip",
    "ic_hearing_black_32dip",
    "ic_keyboard_arrow_left_black_48dip",
    "ic_keyboard_arrow_right_black_32dip",
    "ic_lock_outline_black_32dip",
    "ic_mic_black_32dip",
    "ic_mic_black_48dip",
    "ic_mic_none_black_32dip",
    "ic_mic_off_black_32dip",
    "ic_mic_off_black_48dip",
    "ic_pan_tool_black_32dip",
    "ic_pointer_arrow_24dip",
    "ic_question_answer_black_32dip",
    "ic_rotate_right_black_32dip",
    "ic_send_black_32dip",
    "ic_sentiment_dissatisfied_black_32dip",
    "ic_sentiment_satisfied_black_32dip",
    "ic_settings_black_48dip",
    "ic_supervisor_account_black_32dip",
    "ic_switch_video_black_32dip",
    "ic_thumb_down_black_32dip",
    "ic_thumb_up_black_32dip",
    "ic_videocam_black_32dip",
    "ic_videocam_black_48dip",
    "ic_volume_down_black_32dip",
    "ic_volume_up_black_32dip",
    "ic_zelto_iconballoon_144dip",
    "ic_zelto_iconballoon_72dip",
    "1477445563_device_board_presentation_content_chart_glyph_32dip",
};

QString screens() { return screensDir(); }

// Counts pixels that are more than half opaque, so faint edges from smoothing do not make a blank
// image look drawn.
int opaquePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

// Pages pushed on a StackView are not QObject children of it: search the visual tree.
QQuickItem* findShown(QQuickItem* root, const QString& name) {
    // Depth first, so the first match wins. An item of zero width is passed over, but its children
    // are still searched.
    if (root->objectName() == name && root->isVisible() && root->width() > 0) return root;
    for (auto* child : root->childItems())
        if (auto* found = findShown(child, name)) return found;
    return nullptr;
}

// The real root with the device's runtime, at a window size and a dpi given as the setting a
// desktop user would give.
struct Shell {
    Main root;
    // Stays null when the root has no window after start; ui is then null as well, so the tests
    // assert this before anything else.
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;

    Shell(int w, int h, const char* dpi) {
        // Set before start so that the root already sees this dpi when it builds the shell.
        qputenv("QV_SCREEN_DPI", dpi);
        root.start();
        window = root.window();
        if (!window) return;
        window->resize(w, h);
        ui = std::dynamic_pointer_cast<UserUISession>(root.context().injector().get<IUserUISession>());
    }
    // Takes the setting back so that a later test does not inherit this dpi.
    ~Shell() { qunsetenv("QV_SCREEN_DPI"); }

    // Searches QObject children, so it suits the fixed parts of the shell but not pages pushed on
    // the stack; those need findShown.
    QQuickItem* part(const char* name) const { return window->findChild<QQuickItem*>(name); }
    // Shown: visible and not faded out.
    bool shows(const char* name) const {
        QQuickItem* p = part(name);
        if (!p || !p->isVisible() || p->opacity() == 0) return false;
        // Opacity is not passed down to a child's own property, so an item reporting 1 can sit
        // inside a parent faded to 0. The walk up finds that.
        for (QQuickItem* up = p->parentItem(); up; up = up->parentItem())
            if (!up->isVisible() || up->opacity() == 0) return false;
        return true;
    }
    QStringList targetOf(const char* name) const { return part(name)->property("navigateTo").toStringList(); }
    // The first wait lets a page change begin, since a stack not yet busy would end the second
    // wait at once. The second allows a transition up to two seconds, and the last lets the
    // following events run. A timeout is not reported here.
    void settle() const {
        QTest::qWait(20);
        QQuickItem* stack = part("pageStack");
        QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000);
        QTest::qWait(20);
    }
    bool save(const QString& file) const { return window->grabWindow().save(screens() + "/" + file); }
    std::vector<QString> pages() const {
        std::vector<QString> out;
        for (const auto& e : ui->stack()) out.push_back(e.value);
        return out;
    }
};

}  // namespace

TEST(Icons, EveryIconRendersAtEveryDensity) {
    QStringList drawn = QDir(QStringLiteral(":/qt/qml/Quorvia/assets/icons")).entryList({"*.svg"});
    for (QString& f : drawn) f.chop(4);
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()), QSet<QString>(kIcons.begin(), kIcons.end()));
    for (const QString& name : kIcons) {
        const int dip = IconRenderer::nominalSize(name);
        ASSERT_GT(dip, 0) << name.toStdString();
        for (int cls : {160, 240, 320, 480, 640}) {
            const QImage img = IconRenderer::render(name, cls);
            ASSERT_FALSE(img.isNull()) << name.toStdString() << " at " << cls;
            // A 32 dip icon at class 240 must be 32 * 240 / 160 = 48 pixels wide and high.
            EXPECT_EQ(img.size(), QSize(dip * cls / 160, dip * cls / 160)) << name.toStdString();
            // More than two per cent must be drawn: a 32 by 32 image has 1024 pixels, and 1024 /
            // 50 = 20, so 21 opaque ones are enough.
            EXPECT_GT(opaquePixels(img), img.width() * img.height() / 50) << name.toStdString() << " is blank";
        }
    }
    // By drawable folder, as layouts may name it.
    EXPECT_EQ(IconRenderer::renderDrawable("xxhdpi/ic_mic_black_32dip").size(), QSize(96, 96));
    // The folder picks the class: xxhdpi is 480, so 32 * 480 / 160 = 96 above, and mdpi is 160, so
    // 32 here. ldpi, or no folder, gives a null image.
    EXPECT_EQ(IconRenderer::renderDrawable("mdpi/ic_mic_black_32dip").size(), QSize(32, 32));
    EXPECT_TRUE(IconRenderer::renderDrawable("ldpi/ic_mic_black_32dip").isNull());
    EXPECT_TRUE(IconRenderer::renderDrawable("ic_mic_black_32dip").isNull());
    // Names are names of our folder, never paths.
    EXPECT_TRUE(IconRenderer::render("../i18n/resources_en_US", 160).isNull());
    EXPECT_TRUE(IconRenderer::render("ic_no_such_icon_32dip", 160).isNull());
    // A class outside the known ones is refused, not rounded to a near one.
    EXPECT_TRUE(IconRenderer::render("ic_mic_black_32dip", 200).isNull());
}

TEST(ShellUi, PhoneAtStartAndInAMeeting) {
    Shell s(360, 640, "160");
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    s.settle();

    // Started without a join link: the login page hands over to the open-room page, and the
    // failed join hides both bars.
    EXPECT_EQ(s.pages(), std::vector<QString>{"OpenRoom"});
    EXPECT_NE(findShown(s.window->contentItem(), "OpenRoomPage"), nullptr);
    EXPECT_EQ(findShown(s.window->contentItem(), "loginPage"), nullptr);
    for (const char* hidden : {"topActionBar", "backBtn", "profileBtn", "microphoneBtn", "videoBtn", "swapCameraBtn",
                               "recordingStatus", "bottomMenu", "loadingScreen"})
        EXPECT_FALSE(s.shows(hidden)) << hidden;
    EXPECT_EQ(s.targetOf("profileBtn"), QStringList{"profile"});
    EXPECT_EQ(s.targetOf("backBtn"), QStringList{"last"});
    EXPECT_FALSE(s.root.isTabletLandscape());
    EXPECT_EQ(s.root.parts().runtimeDPI(), 160);
    EXPECT_TRUE(s.save("shell-phone-start.png"));

    // What the connect flow and a meeting page do (the participants page sets its own title
    // and buttons when its mediator starts; the test sets them again afterwards).
    MainParts& parts = s.root.parts();
    // The failed join left the bar hidden, so the test shows it by hand before anything in it can
    // count as shown.
    parts.topActionBar().setVisible(true);
    s.ui->pushPage(PagesENUM::PARTICIPANTS);
    s.settle();
    EXPECT_TRUE(s.shows("topActionBar"));
    EXPECT_TRUE(s.shows("pageName"));
    EXPECT_EQ(s.part("topActionBar")->height(), 56);
    parts.pageName().setText("Participants");
    parts.backBtn().setVisible(true);
    parts.profileBtn().setVisible(true);
    EXPECT_EQ(s.part("pageName")->property("text").toString(), "Participants");
    EXPECT_FALSE(s.part("pageName")->property("truncated").toBool());
    EXPECT_TRUE(s.shows("backBtn"));
    EXPECT_TRUE(s.shows("profileBtn"));
    EXPECT_NE(findShown(s.window->contentItem(), "participantsPage"), nullptr);

    // The local user in the voice conference, muted by the server, sharing a camera, in a
    // meeting that records.
    auto session = std::dynamic_pointer_cast<UserSession>(s.root.context().injector().get<IUserSession>());
    ASSERT_TRUE(session);
    session->setUserId("me1");
    auto me = std::make_shared<User>();
    me->setUserID("me1");
    session->userList()->addUser(me);
    // The user now has two ids. Mute changes are addressed by the voice id "v1", stream changes
    // and leaving by the user id "me1".
    session->userList()->userJoinAudio("me1", "v1", false, false);
    session->setMicEnabled(true);
    // Muting comes after the microphone is enabled, and the button shows the muted state: an open
    // microphone does not override a mute from the server.
    session->userList()->userMuteChange("v1", true);
    session->userList()->userStreamChange("me1", true, "cam");
    session->recordingStatusChanged(true);
    s.settle();
    EXPECT_TRUE(s.shows("microphoneBtn"));
    EXPECT_EQ(s.part("microphoneBtn")->state(), "muted");
    EXPECT_EQ(s.part("microphoneBtn")->property("backgroundImage").toString(), "ic_mic_off_black_32dip");
    EXPECT_TRUE(s.shows("videoBtn"));
    EXPECT_FALSE(s.shows("swapCameraBtn"));  // the offscreen machine has no two cameras
    EXPECT_TRUE(s.shows("recordingStatus"));
    // The title moves right by 28 while the recording status shows, and goes back to 0 when
    // recording stops.
    EXPECT_EQ(s.part("pageName")->property("leftPadding").toDouble(), 28);
    EXPECT_TRUE(s.save("shell-phone-meeting.png"));
    session->userList()->userMuteChange("v1", false);
    EXPECT_EQ(s.part("microphoneBtn")->property("backgroundImage").toString(), "ic_mic_black_32dip");
    session->recordingStatusChanged(false);
    session->userList()->userLeaveAudio("me1");
    session->userList()->userStreamChange("me1", false);
    s.settle();
    for (const char* hidden : {"microphoneBtn", "videoBtn", "recordingStatus"}) EXPECT_FALSE(s.shows(hidden)) << hidden;
    EXPECT_EQ(s.part("pageName")->property("leftPadding").toDouble(), 0);

    // The profile button is a navigation button: a tap pushes its target.
    QQuickItem* profile = s.part("profileBtn");
    // mouseClick takes window coordinates, so the button's centre is mapped to the scene first.
    QTest::mouseClick(s.window, Qt::LeftButton, {}, profile->mapToScene(profile->boundingRect().center()).toPoint());
    EXPECT_EQ(s.ui->currentPage(), PagesENUM::PROFILE);
    // A hidden button keeps its place and takes no taps.
    parts.backBtn().setVisible(false);
    QQuickItem* back = s.part("backBtn");
    // The part is hidden without clearing the item's visible flag, so isVisible alone cannot tell
    // whether a button is shown.
    EXPECT_TRUE(back->isVisible());
    QTest::mouseClick(s.window, Qt::LeftButton, {}, back->mapToScene(back->boundingRect().center()).toPoint());
    EXPECT_EQ(s.ui->currentPage(), PagesENUM::PROFILE);
    parts.backBtn().setVisible(true);
    // The same point as before now works: the target "last" pops profile and brings participants
    // back.
    QTest::mouseClick(s.window, Qt::LeftButton, {}, back->mapToScene(back->boundingRect().center()).toPoint());
    EXPECT_EQ(s.ui->currentPage(), PagesENUM::PARTICIPANTS);
}

TEST(ShellUi, TabletLandscapeRetargetsTheProfileButton) {
    Shell s(1280, 800, "160");
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    s.settle();
    EXPECT_TRUE(s.root.isTabletLandscape());
    // At 160 dpi, 1280 pixels are 8 inches, and this wide layout sends the profile button to the
    // split page instead of the plain one.
    EXPECT_EQ(s.targetOf("profileBtn"), QStringList{"SplitSettings"});
    s.root.parts().topActionBar().setVisible(true);
    s.root.parts().profileBtn().setVisible(true);
    s.settle();
    EXPECT_TRUE(s.shows("profileBtn"));
    EXPECT_TRUE(s.save("shell-tablet-landscape.png"));

    // The shell must follow a resize while running, in both directions; a target chosen once at
    // start would fail here.
    s.window->resize(800, 1280);  // turned to portrait
    s.settle();
    EXPECT_FALSE(s.root.isTabletLandscape());
    EXPECT_EQ(s.targetOf("profileBtn"), QStringList{"profile"});
    s.window->resize(1280, 800);
    s.settle();
    EXPECT_EQ(s.targetOf("profileBtn"), QStringList{"SplitSettings"});
}

TEST(ShellUi, DenseScreenDrawsAtItsClass) {
    Shell s(2560, 1600, "320");
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    s.settle();
    EXPECT_EQ(s.root.parts().runtimeDPI(), 320);
    EXPECT_TRUE(s.root.isTabletLandscape());  // 8 inches
    // One density-independent pixel is two pixels.
    EXPECT_EQ(s.part("topActionBar")->height(), 112);
    EXPECT_EQ(s.part("profileBtn")->width(), 96);
    EXPECT_FALSE(s.part("pageName")->property("truncated").toBool());
}

TEST(ShellUi, BackKeyPushesExitOnceAndNothingWhileLoading) {
    Shell s(360, 640, "160");
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
    s.settle();

    QTest::keyClick(s.window, Qt::Key_Back);
    // The session changes within the key event, so the pages can be read without settling; only
    // the visual check further down waits for the transition.
    EXPECT_EQ(s.pages(), (std::vector<QString>{"OpenRoom", "Exit"}));
    QTest::keyClick(s.window, Qt::Key_Escape);  // a desktop's back key, on the exit page
    EXPECT_EQ(s.pages(), (std::vector<QString>{"OpenRoom", "Exit"}));
    s.settle();
    EXPECT_NE(findShown(s.window->contentItem(), "ExitPage"), nullptr);
    // Takes Exit off again, or the keys below would be ignored for being on the exit page and
    // prove nothing about loading.
    s.ui->popPage();

    // A join from a link: the shell hides and the overlay covers the screen.
    s.root.parts().mainshell().setVisible(false);
    s.ui->setLoading(true);
    s.settle();
    QTest::keyClick(s.window, Qt::Key_Back);
    QTest::keyClick(s.window, Qt::Key_Escape);
    EXPECT_EQ(s.pages(), std::vector<QString>{"OpenRoom"});
    EXPECT_TRUE(s.shows("loadingScreen"));
    EXPECT_FALSE(s.shows("mainshell"));
    EXPECT_TRUE(s.save("shell-loading.png"));

    s.ui->setLoading(false);
    s.settle();
    EXPECT_FALSE(s.shows("loadingScreen"));
    // The test never shows the shell itself, so it is the end of loading that brings it back.
    EXPECT_TRUE(s.shows("mainshell"));
    QTest::keyClick(s.window, Qt::Key_Back);
    EXPECT_EQ(s.pages(), (std::vector<QString>{"OpenRoom", "Exit"}));
}

TEST(ShellUi, RootKeepsTheScreenAwakeOnceComplete) {
    Shell s(360, 640, "160");
    ASSERT_NE(s.window, nullptr);
    // No settling first: the mode is already set when start returns.
    EXPECT_EQ(s.root.runtime()->systemIdleMode(), SystemIdleMode::KeepAwake);
    // The chain holds both locales, whatever the machine prefers.
    EXPECT_EQ(QSet<QString>(s.root.localeChain().begin(), s.root.localeChain().end()),
              (QSet<QString>{"en_US", "pt_BR"}));
}

TEST(QtRuntimeTest, OpensOnlyWebAddressesInTheBrowser) {
    QtRuntime runtime;
    // None of these reaches the browser (and so none opens anything during the test).
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "mailto:someone@example.org",
                                "quorvia://join?x=1", "http://", "https:relative", ""})
        EXPECT_FALSE(runtime.openUrl(QUrl(address))) << address;
    FakeRuntime fake;
    EXPECT_FALSE(fake.openUrl(QUrl("file:///etc/passwd")));
    EXPECT_TRUE(fake.openUrl(QUrl("https://meet.example.org/invite")));
}

TEST(QtRuntimeTest, DpiSettingOverridesTheScreen) {
    // A setting counts only when it is a finite number above zero, and fractions are kept.
    // Otherwise there is no override, as distinct from an override of 0.
    const struct {
        const char* value;
        std::optional<double> dpi;
    } cases[] = {{"160", 160.0},        {"213.5", 213.5},      {"0", std::nullopt},   {"-4", std::nullopt},
                 {"abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        qputenv("QV_SCREEN_DPI", c.value);
        EXPECT_EQ(QtRuntime::dpiOverride(), c.dpi) << c.value;
    }
    qputenv("QV_SCREEN_DPI", "480");
    EXPECT_EQ(QtRuntime().screenDpi(), 480);
    qunsetenv("QV_SCREEN_DPI");
    // The offscreen screen reports what it reports; never a negative or odd number.
    const double dpi = QtRuntime().screenDpi();
    // False for a negative number and for NaN, since these comparisons with NaN are false; zero is
    // accepted.
    EXPECT_TRUE(dpi == 0 || dpi > 0);
}

TEST(QtRuntimeTest, StartIsTheFirstInvocation) {
    QtRuntime runtime;
    std::vector<QStringList> invocations;
    // The listener is added after construction and still gets the first invocation, so the runtime
    // sends it later from the event loop, which qWait runs.
    runtime.invokeSignal().add([&](const QStringList& args) { invocations.push_back(args); });
    QTest::qWait(10);
    ASSERT_EQ(invocations.size(), 1u);
    EXPECT_EQ(invocations[0], runtime.invocationArguments());
    EXPECT_EQ(runtime.applicationName(), QCoreApplication::applicationName());
    EXPECT_FALSE(runtime.runtimeVersion().isEmpty());
}
