// The video chat page in the real root, offscreen, playing real streams: the demo meeting's
// webcams from the fake meeting's video application (grabbed on a phone and on a tablet in
// landscape), and two ffmpeg publishers on nginx, where the presenter's stream ending hands the
// page over to the other one. PNGs land in <build>/screens.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include "../../video/Publisher.h"
#include "Main.h"
#include "core/VideoProfileManager.h"
#include "core/connection/IVideoConnection.h"
#include "core/shell/MainParts.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/FakeMeetingServer.h"
#include "support/Nginx.h"
#include "support/TestPaths.h"
#include "support/Wait.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/videochat/VideoChatView.h"

namespace {

const char* const kProfiles =
    R"(<profiles fallbackLocale="en_US"><profile id="low" default="true"><width>320</width><height>240</height></profile></profiles>)";

struct Page {
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<IVideoConnection> video;

    Page(int w, int h) {
        qputenv("QV_SCREEN_DPI", "160");
        root.start();
        window = root.window();
        if (!window) return;
        window->resize(w, h);
        ui = std::dynamic_pointer_cast<UserUISession>(root.context().injector().get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(root.context().injector().get<IUserSession>());
        auto profiles = std::make_shared<VideoProfileManager>();
        profiles->parseProfilesXml(kProfiles);
        session->setVideoProfileManager(profiles);
        session->setUserId("me");
    }
    ~Page() {
        // The session and its video link hold each other: the link is closed and let go here,
        // or it would outlive the root and report its end into a context that is gone.
        if (video) {
            session->setVideoConnection(nullptr);
            video->disconnect(true);
        }
        qunsetenv("QV_SCREEN_DPI");
    }

    // The session's video link, up on an RTMP application.
    bool connectVideo(const QString& uri) {
        video = root.context().injector().get<IVideoConnection>();
        video->setUri(uri);
        video->connect();
        session->setVideoConnection(video);
        return waitFor([&] { return video->connection() && video->connection()->connected(); }, 10000);
    }
    UserPtr add(const QString& id, const QString& name, const QString& stream, bool presenter = false) {
        auto u = std::make_shared<User>();
        u->setUserID(id);
        u->setName(name);
        u->setStreamName(stream);
        u->setHasStream(!stream.isEmpty());
        u->setPresenter(presenter);
        session->userList()->addUser(u);
        return u;
    }
    void show() {
        root.parts().topActionBar().setVisibility(true);
        root.parts().bottomMenu().setVisibility(true);
        ui->pushPage(PagesENUM::VIDEO_CHAT);
        settle();
    }
    void settle() const {
        QTest::qWait(30);
        if (QQuickItem* stack = window->findChild<QQuickItem*>("pageStack"))
            (void)QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000);
        QTest::qWait(30);
    }
    VideoChatView* page() const { return window->findChild<VideoChatView*>(); }
    VideoChatVideoView* webcam() const { return page() ? page()->webcam() : nullptr; }
    int frames() const { return webcam() ? webcam()->framesShown() : 0; }
    QString playing() const { return webcam() && webcam()->playing() ? webcam()->streamName() : QString(); }
};

// Distinct colours along a row of a rectangle (scene coordinates) of a grab.
int colours(const QImage& img, const QRectF& r, double atHeight = 0.5) {
    QSet<QRgb> seen;
    const qreal dpr = img.devicePixelRatio();
    const int y = qRound((r.top() + r.height() * atHeight) * dpr);
    for (int x = qRound(r.left() * dpr) + 1; x < qRound(r.right() * dpr) - 1; x += 3)
        seen.insert(img.pixel(x, y) & 0xE0E0E0);
    return seen.size();
}

struct Layout {
    const char* name;
    int w, h;
};
class VideoChatDemo : public testing::TestWithParam<Layout> {};

}  // namespace

TEST_P(VideoChatDemo, PlaysTheDemoWebcamWithItsCaption) {
    const Layout& l = GetParam();
    FakeMeetingServer::Options o;
    o.script = "meeting.py";
    o.extraArgs = {"--demo", "--watch-stdin", "--https-port", "off"};
    FakeMeetingServer demo(o);
    ASSERT_TRUE(demo.started()) << demo.error().toStdString();
    Page p(l.w, l.h);
    ASSERT_TRUE(p.window && QTest::qWaitForWindowExposed(p.window));
    ASSERT_TRUE(p.connectVideo(QStringLiteral("rtmp://127.0.0.1:%1/video/demo").arg(demo.rtmpPort())));
    // The demo's people, as its participant list gives them.
    p.add("me", "Ana Lima", "");
    p.add("u-marta", "Marta Reis", "low-u-marta-1767225600000");
    p.add("u-paulo", "Paulo Nunes", "low-u-paulo-1767225600000", true);
    p.add("u-joao", "João Alves", "");
    p.show();
    ASSERT_TRUE(waitFor([&] { return p.frames() >= 8; }, 15000)) << p.frames();
    EXPECT_EQ(p.playing(), "low-u-paulo-1767225600000");
    EXPECT_EQ(p.webcam()->lastFrameSize(), QSize(320, 240));
    p.settle();

    QQuickItem* surface = p.webcam()->videoViewVideo();
    QQuickItem* caption = p.webcam()->captionText();
    QQuickItem* band = p.webcam()->captionBand();
    ASSERT_TRUE(surface && caption && band);
    EXPECT_EQ(caption->property("text").toString(), "Paulo Nunes");
    // The picture keeps 4:3 in the box, centred across the area; the caption stands on the
    // band at the picture's bottom edge.
    EXPECT_NEAR(surface->width() / surface->height(), 4.0 / 3.0, 1e-6);
    EXPECT_NEAR(surface->x() * 2 + surface->width(), surface->parentItem()->width(), 1e-6);
    EXPECT_NEAR(band->y() + band->height(), surface->y() + surface->height(), 1e-6);
    EXPECT_GE(caption->y(), band->y());
    EXPECT_LE(caption->y() + caption->height(), surface->y() + surface->height() + 1);

    const QImage img = p.window->grabWindow();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(screensDir() + QStringLiteral("/videochat-%1.png").arg(l.name)));
    const QRectF pic(surface->mapToScene(QPointF(0, 0)), surface->size());
    EXPECT_GE(colours(img, pic, 0.3), 5) << "the pattern's colour bars";
}

INSTANTIATE_TEST_SUITE_P(Layouts, VideoChatDemo,
                         testing::Values(Layout{"phone", 360, 640}, Layout{"tablet-landscape", 1280, 800}),
                         [](const auto& info) {
                             return std::string(info.param.name) == "phone" ? "Phone" : "TabletLandscape";
                         });

TEST(VideoChatLive, PresenterStreamEndsAndTheOtherTakesOverWithinTwoSeconds) {
    Nginx nginx;
    ASSERT_TRUE(nginx.ready());
    Publisher paulo(nginx.uri("live/low-u-paulo-1"), "h264", 320, 240, "testsrc");
    Publisher marta(nginx.uri("live/low-u-marta-2"), "flv1", 320, 240, "smptebars");
    ASSERT_TRUE(paulo.running() && marta.running());
    spin(1000);
    Page p(360, 640);
    ASSERT_TRUE(p.window && QTest::qWaitForWindowExposed(p.window));
    ASSERT_TRUE(p.connectVideo(nginx.uri("live")));
    p.add("me", "Ana Lima", "");
    p.add("u-marta", "Marta Reis", "low-u-marta-2");
    p.add("u-paulo", "Paulo Nunes", "low-u-paulo-1", true);
    p.show();
    ASSERT_TRUE(waitFor([&] { return p.frames() >= 5; }, 15000)) << p.frames();
    EXPECT_EQ(p.playing(), "low-u-paulo-1");

    // The presenter's camera stops: nginx tells the player, the conference tells the page.
    QElapsedTimer t;
    t.start();
    paulo.stop();
    ASSERT_TRUE(waitFor([&] { return !p.playing().startsWith("low-u-paulo"); }, 5000));
    p.session->userList()->userStreamChange("u-paulo", false, "low-u-paulo-1");
    ASSERT_TRUE(waitFor([&] { return p.playing() == "low-u-marta-2" && p.frames() >= 1; }, 4000));
    EXPECT_LT(t.elapsed(), 2000) << "from the kill to the other stream's first picture";
    EXPECT_EQ(p.webcam()->lastFrameSize(), QSize(320, 240));
}
