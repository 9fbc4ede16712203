// The real root offscreen with the camera settings page on screen and the test-pattern camera
// in its preview, on a phone and on a tablet in landscape, in both flavours. PNGs land in
// <build>/screens. Taps go through the layout to the mediator.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "CameraFixture.h"
#include "Main.h"
#include "core/shell/MainParts.h"
#include "model/UserUISession.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {
// Searches depth first for an item that is really on screen. isVisible() also takes hidden
// ancestors into account, and the width test skips items the layout has collapsed. Children are
// searched even when the parent itself does not match; null means nothing is shown under that
// name.
QQuickItem* findShown(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0) return root;
    for (auto* child : root->childItems())
        if (auto* found = findShown(child, name)) return found;
    return nullptr;
}

struct Screen {
    // Declared before root so that the directory outlives it: members are destroyed in reverse
    // order.
    QTemporaryDir storeDir;
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<WebcamCallsService> service;
    std::shared_ptr<ISaveData> store;

    Screen(int w, int h, bool zelto) {
        // Set before start() brings the root up. The store goes to a directory of this Screen's
        // own, so settings saved for one case do not reach the next.
        qputenv("QV_SCREEN_DPI", "160");
        qputenv("QV_SAVE_DATA_DIR", storeDir.path().toLocal8Bit());
        root.useCameras<SyntheticCameraDevices>();
        root.start();
        window = root.window();
        // Leaves service, session, ui and store null, so a test must check window before it uses
        // anything else.
        if (!window) return;
        window->resize(w, h);
        auto& in = root.context().injector();
        // Mapped before the video connection is fetched and before the join, so the share calls
        // made later land in the recorder.
        in.mapShared<IUsersService, WebcamCallsService>();
        service = std::dynamic_pointer_cast<WebcamCallsService>(in.get<IUsersService>());
        store = in.get<ISaveData>();
        ui = std::dynamic_pointer_cast<UserUISession>(in.get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(in.get<IUserSession>());
        QJsonObject reply{{"fullname", "Ann Lee"}, {"role", "VIEWER"}, {"room", "room-1"}};
        if (zelto) reply.insert("guest", "false");
        in.get<IConferenceParameters>()->load(reply);
        root.parts().topActionBar().setVisibility(true);
        root.parts().bottomMenu().setVisibility(true);
        session->setUserId("w_1");
        auto profiles = std::make_shared<VideoProfileManager>();
        profiles->parseProfilesXml(kProfiles);
        session->setVideoProfileManager(profiles);
        session->setVideoConnection(in.get<IVideoConnection>());
        // Saved before the join is dispatched, so that it finds the medium profile and the quarter
        // turn.
        store->save(ISaveData::CAMERA_QUALITY, QStringLiteral("medium"));
        store->save(ISaveData::CAMERA_ROTATION, 90);
        session->successJoiningMeetingSignal().dispatch();
        ui->pushPage(PagesENUM::VIDEO_CHAT);
    }
    // The environment belongs to the whole process; left set, these would carry over into the next
    // Screen or test.
    ~Screen() {
        qunsetenv("QV_SCREEN_DPI");
        qunsetenv("QV_SAVE_DATA_DIR");
    }

    // A window resize takes effect through the event loop, so nothing may be measured until the
    // stage has taken on the window's size.
    void ready() const {
        const double w = window->width(), h = window->height();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return root.parts().stageWidth() == w && root.parts().stageHeight() == h; }, 2000));
        settle();
    }
    void settle() const {
        // Gives a page transition time to begin; without this pause the stack could still report
        // that it is not busy. The second pause lets the layout finish.
        QTest::qWait(30);
        QQuickItem* stack = window->findChild<QQuickItem*>("pageStack");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000));
        QTest::qWait(30);
    }
    QQuickItem* shown(const char* name) const { return findShown(window->contentItem(), name); }
    // Clicks the item's centre in window coordinates, so the event passes through the real layout
    // and a disabled or covered item does not react as if tapped directly.
    void tap(QQuickItem* item) const {
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    bool save(const QString& file) const { return window->grabWindow().save(screensDir() + "/" + file); }
};
}  // namespace

TEST(CameraSettingsUi, PageWithTheTestPatternPreview) {
    const struct {
        int w, h;
        bool zelto;
        const char* file;
    } screens[] = {
        {360, 640, false, "camerasettings-phone-qva.png"},
        {360, 640, true, "camerasettings-phone-zelto-rotated.png"},
        {1280, 800, false, "camerasettings-tablet-qva.png"},
        {1280, 800, true, "camerasettings-tablet-zelto-rotated.png"},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.file);
        Screen sc(s.w, s.h, s.zelto);
        ASSERT_NE(sc.window, nullptr);
        sc.ready();
        sc.ui->pushPage(PagesENUM::CAMERASETTINGS);
        sc.settle();
        QQuickItem* surface = sc.shown("previewSurface");
        ASSERT_NE(surface, nullptr);
        // A few frames must have been drawn, which shows that the camera feeds the surface and not
        // merely that the item exists.
        ASSERT_TRUE(QTest::qWaitFor([&] { return surface->property("framesShown").toInt() >= 3; }, 3000));
        // Each case stores a rotation of 90; just Zelto applies it.
        EXPECT_EQ(surface->property("rotation").toInt(), s.zelto ? 90 : 0);
        QQuickItem* preview = sc.shown("previewVideo");
        ASSERT_NE(preview, nullptr);
        // The medium profile is 4:3; the box keeps it and spans the width on a phone.
        EXPECT_NEAR(preview->width() / preview->height(), 4.0 / 3.0, 0.01);
        // On the tablet the height may limit the box, so its width is checked on the phone screens
        // alone.
        if (s.w < s.h) {
            EXPECT_NEAR(preview->width(), s.w, 1);
        }
        EXPECT_EQ(sc.shown("rotateCameraButton") != nullptr, s.zelto);
        ASSERT_NE(sc.shown("cameraProfile_1"), nullptr);
        QTest::qWait(200);
        EXPECT_TRUE(sc.save(s.file));
        // The tap sequence runs in one case, after the picture has been saved, so it cannot alter
        // the screenshot.
        if (s.w < s.h && !s.zelto) {
            QQuickItem* start = sc.shown("startCameraButton");
            ASSERT_NE(start, nullptr);
            sc.tap(start);
            ASSERT_EQ(sc.service->calls.size(), 1u);
            EXPECT_TRUE(sc.service->calls[0].startsWith("share w_1 medium-w_1-"));
            QQuickItem* row = sc.shown("cameraProfile_0");
            ASSERT_NE(row, nullptr);
            sc.tap(row);
            // Row 0 is the low profile. Had the tap got through, the store would now hold "low" in
            // place of the preset "medium".
            EXPECT_EQ(sc.store->read(ISaveData::CAMERA_QUALITY).toString(), "medium")
                << "the list is off while starting";
        }
    }
}
