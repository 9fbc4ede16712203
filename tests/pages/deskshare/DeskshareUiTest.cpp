// The desk-share page in the real root, offscreen: a shared screen in screen video 2 that ffmpeg
// publishes into nginx, played on the sharing link with the presenter's pointer over it, then
// the message once the share stops. PNGs land in <build>/screens.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include "Main.h"
#include "core/connection/BaseConnection.h"
#include "core/connection/IScreenshareConnection.h"
#include "core/connection/ScreenshareConnection.h"
#include "core/services/IScreenshareService.h"
#include "core/shell/MainParts.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/FakeMeetingServer.h"
#include "support/Nginx.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/deskshare/DeskshareView.h"

namespace {

// ffmpeg publishing a moving test pattern of a screen's size in screen video 2 until stopped.
class ScreenPublisher {
public:
    // "-re" sends the five frames a second in real time, as a live screen would. "-g 5" makes one
    // frame in five a key frame, so a player that joins late has a full picture within about a
    // second. "-t 120" ends the stream after two minutes even if nobody stops it, and ffmpeg's
    // errors show up in the test's own output.
    ScreenPublisher(const QString& url, int w, int h) {
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-re", "-f", "lavfi", "-i",
                               QStringLiteral("testsrc2=size=%1x%2:rate=5").arg(w).arg(h), "-t", "120", "-c:v",
                               "flashsv2", "-g", "5", "-an", "-f", "flv", url});
        // This waits for the process only. That it has begun to publish is not known yet, hence
        // the pause later in the test.
        proc_.waitForStarted(5000);
    }
    // Waiting after the kill lets the process end before its QProcess is destroyed.
    ~ScreenPublisher() {
        proc_.kill();
        proc_.waitForFinished(5000);
    }
    bool running() const { return proc_.state() == QProcess::Running; }

private:
    QProcess proc_;
};

// A window size to run at. The name ends up in the PNG file names and, with its hyphens replaced,
// in the test names.
struct Layout {
    const char* name;
    int w, h;
};

class DeskshareUi : public testing::TestWithParam<Layout> {};

// Counts distinct colours in seven sampled rows, one sample every 6 units across, to tell a real
// picture from a plain area. Positions are in window units and are multiplied by the pixel ratio
// to reach the image's pixels. The mask keeps the top three bits of each channel, so near shades
// merge: 0x21 and 0x3F both count as 0x20. The margin of 2 keeps the edges out.
int colours(const QImage& img, const QRectF& r) {
    QSet<QRgb> seen;
    const qreal dpr = img.devicePixelRatio();
    for (double y = r.top() + 2; y < r.bottom() - 2; y += r.height() / 7)
        for (double x = r.left() + 2; x < r.right() - 2; x += 6)
            seen.insert(img.pixel(qRound(x * dpr), qRound(y * dpr)) & 0xE0E0E0);
    return seen.size();
}

}  // namespace

TEST_P(DeskshareUi, PlaysTheSharedScreenWithThePointerThenShowsTheMessage) {
    const Layout& l = GetParam();
    // Declared first and so destroyed last: the publisher and the application both hold
    // connections to this server.
    Nginx nginx;
    ASSERT_TRUE(nginx.ready());
    ScreenPublisher screen(nginx.uri("live/scr-1"), 1280, 720);
    ASSERT_TRUE(screen.running());

    // The density must be in the environment before the root is made and started, and it is taken
    // out again at the end so that later tests do not inherit it.
    qputenv("QV_SCREEN_DPI", "160");
    Main root;
    root.start();
    QQuickWindow* window = root.window();
    ASSERT_NE(window, nullptr);
    window->resize(l.w, l.h);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto session = std::dynamic_pointer_cast<UserSession>(root.context().injector().get<IUserSession>());
    auto ui = root.context().injector().get<IUserUISession>();

    // The sharing link, up on the server that carries the shared screen.
    auto link = std::make_shared<ScreenshareConnection>();
    // This link is built by hand and not by the injector, so it needs its base connection, with a
    // disconnect signal in it, before connect().
    auto base = std::make_shared<BaseConnection>();
    base->setDisconnectUserSignal(std::make_shared<DisconnectUserSignal>());
    link->setBaseConnection(base);
    bool up = false;
    // The handler is added before connect(), so a quick success cannot be missed. It writes to the
    // local flag that the wait below polls while events are being processed.
    link->successConnected().add([&] { up = true; });
    link->setApplicationURI(nginx.uri());
    link->connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return up; }, 5000));
    session->setVersion("2.0");
    session->setDeskshareConnection(link);
    root.parts().topActionBar().setVisibility(true);
    root.parts().bottomMenu().setVisibility(true);
    QTest::qWait(800);  // ffmpeg is publishing by now

    // The share is fully described and running before the page is pushed, so the player here
    // starts from opening the page and not from a change it hears of.
    link->setStreamWidth(1280);
    link->setStreamHeight(720);
    link->setStreamId("scr-1");
    link->setSession("s1");
    link->setIsStreaming(true);
    ui->pushPage(PagesENUM::DESKSHARE);
    auto* page = window->findChild<DeskshareView*>();
    ASSERT_NE(page, nullptr);
    // Several frames, not just one, show that the stream keeps being decoded. The long limit
    // leaves room for connecting and for the first key frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->player() && page->player()->framesShown() >= 3; }, 15000));
    DeskshareVideoView* player = page->player();
    EXPECT_EQ(player->lastFrameSize(), QSize(1280, 720));
    QQuickItem* surface = player->video();
    ASSERT_NE(surface, nullptr);
    // The surface hangs directly under the window's content item, so its x and y are window
    // coordinates. That is why the area is mapped to the scene before the two are compared.
    EXPECT_EQ(surface->parentItem(), window->contentItem());
    // Fitted into the area below the top bar, centred, at the stream's ratio.
    QQuickItem* area = window->findChild<QQuickItem*>("deskshareGroup0");
    ASSERT_NE(area, nullptr);
    const double top = area->mapToScene(QPointF(0, 0)).y();
    EXPECT_NEAR(surface->width() / surface->height(), 1280.0 / 720, 1e-6);
    // Which side is filled depends on the layout, so either may match. An area 360 wide, for
    // instance, holds a picture 360 by 202.5 if it is at least that high.
    EXPECT_TRUE(std::abs(surface->width() - area->width()) < 0.5 || std::abs(surface->height() - area->height()) < 0.5);
    EXPECT_NEAR(surface->y() + surface->height() / 2, top + area->height() / 2, 0.5);
    EXPECT_FALSE(window->findChild<QQuickItem*>("noDeskshareMessage0")->isVisible());

    // The presenter points at the middle of the screen.
    link->mouseLocationChangedSignal().dispatch(640, 360);
    QQuickItem* pointer = player->pointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->isVisible());
    // 640, 360 is half of 1280 by 720, so at any scale the pointer belongs in the centre of the
    // picture.
    EXPECT_NEAR(pointer->x(), surface->x() + surface->width() / 2, 0.5);
    EXPECT_NEAR(pointer->y(), surface->y() + surface->height() / 2, 0.5);
    EXPECT_GT(pointer->z(), surface->z());
    QTest::qWait(400);
    const QImage shown = window->grabWindow();
    EXPECT_TRUE(shown.save(screensDir() + QStringLiteral("/deskshare-%1.png").arg(l.name)));
    // The moving test pattern has many colours; a black or empty surface would give only one or
    // two.
    EXPECT_GE(colours(shown, QRectF(surface->x(), surface->y(), surface->width(), surface->height())), 6);

    // The share stops: the message, and nothing of the picture or pointer on the screen.
    link->setIsStreaming(false);
    QTest::qWait(300);
    EXPECT_TRUE(window->findChild<QQuickItem*>("noDeskshareMessage0")->isVisible());
    // The picture was attached to the window and not to the page, so hiding something in the page
    // would not remove it. The window's own children are searched for leftovers.
    for (QQuickItem* c : window->contentItem()->childItems()) {
        EXPECT_NE(c->objectName(), "videoSurface");
        EXPECT_NE(c->objectName(), "deskshareMouse");
    }
    const QImage none = window->grabWindow();
    EXPECT_TRUE(none.save(screensDir() + QStringLiteral("/deskshare-none-%1.png").arg(l.name)));

    // The page goes first, so its player is closed while the link it plays on is still up.
    ui->popPage();
    session->setDeskshareConnection(nullptr);
    link->disconnect(true);
    qunsetenv("QV_SCREEN_DPI");
}

INSTANTIATE_TEST_SUITE_P(Screens, DeskshareUi,
                         testing::Values(Layout{"phone", 360, 640}, Layout{"tablet-landscape", 1280, 800}),
                         [](const auto& i) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "tablet-landscape" becomes "tablet_landscape".
                             std::string n = i.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

namespace {
// A suite is instantiated by its class, so the demo test needs one of its own to run over the
// layouts separately.
class DeskshareDemoUi : public testing::TestWithParam<Layout> {};
}  // namespace

// The demo meeting's screen-share application: nothing shared at first, then the presenter's
// screen with the pointer moving over it, answered pings, and the message again once it stops.
TEST_P(DeskshareDemoUi, TheDemoMeetingsSharedScreenComesAndGoes) {
    const Layout& l = GetParam();
    FakeMeetingServer::Options o;
    o.script = "meeting.py";
    o.httpsPort = "off";
    o.extraArgs = {"--demo", "--watch-stdin", "--tick", "0.8"};
    FakeMeetingServer demo(o);
    ASSERT_TRUE(demo.started()) << demo.error().toStdString();

    qputenv("QV_SCREEN_DPI", "160");
    Main root;
    root.start();
    QQuickWindow* window = root.window();
    ASSERT_NE(window, nullptr);
    window->resize(l.w, l.h);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto& in = root.context().injector();
    auto session = in.get<IUserSession>();
    auto ui = in.get<IUserUISession>();
    // As the join does on a server of this version: the screen-share link, then the service on it.
    auto link = in.get<IScreenshareConnection>();
    bool up = false;
    link->successConnected().add([&] { up = true; });
    // The port is asked of the running server, so this can be built only after started() has been
    // checked.
    link->setApplicationURI(QStringLiteral("rtmp://127.0.0.1:%1/screenshare/demo").arg(demo.rtmpPort()));
    link->connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return up; }, 5000));
    session->setVersion("2.0");
    session->setDeskshareConnection(link);
    // Unlike the test above, nothing here sets the link's streaming state by hand; it has to come
    // from the server's messages.
    in.get<IScreenshareService>()->setupMessageSenderReceiver();
    root.parts().topActionBar().setVisibility(true);
    root.parts().bottomMenu().setVisibility(true);
    ui->pushPage(PagesENUM::DESKSHARE);
    auto* page = window->findChild<DeskshareView*>();
    ASSERT_NE(page, nullptr);
    QQuickItem* message = window->findChild<QQuickItem*>("noDeskshareMessage0");
    ASSERT_NE(message, nullptr);
    // The checks of the empty page mean something only if the demo has not begun sharing yet, so a
    // share that is already running ends the test here.
    ASSERT_FALSE(link->isStreaming());
    QTest::qWait(300);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(page->player(), nullptr);
    EXPECT_TRUE(window->grabWindow().save(screensDir() + QStringLiteral("/deskshare-demo-none-%1.png").arg(l.name)));

    ASSERT_TRUE(QTest::qWaitFor([&] { return link->isStreaming(); }, 30000));
    EXPECT_EQ(link->streamId(), "demo-screen");
    // Frames and pointer locations arrive separately, so the wait covers both before anything is
    // checked or grabbed.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return page->player() && page->player()->framesShown() >= 5 && page->player()->pointer() &&
                   page->player()->pointer()->isVisible();
        },
        6000));
    QTest::qWait(300);
    EXPECT_FALSE(message->isVisible());
    QQuickItem* surface = page->player()->video();
    ASSERT_NE(surface, nullptr);
    const QRectF picture(surface->x(), surface->y(), surface->width(), surface->height());
    // The pointer keeps moving and its exact place is not known, so the test asks only that it
    // lies within the picture.
    EXPECT_TRUE(picture.contains(page->player()->pointer()->position()));
    const QImage shown = window->grabWindow();
    EXPECT_TRUE(shown.save(screensDir() + QStringLiteral("/deskshare-demo-%1.png").arg(l.name)));
    EXPECT_GE(colours(shown, picture), 6);

    // The demo ends its share by itself; the test only waits for the link to follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link->isStreaming(); }, 15000));
    QTest::qWait(300);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(page->player(), nullptr);
    // Each ping of the share was answered once.
    QMap<QString, int> pongs;
    // Requests are counted by their arguments, written as compact JSON to serve as the key. A ping
    // answered twice with the same arguments would reach a count of 2 and fail, and at least three
    // different answers must have been sent.
    for (const auto& v : demo.requests()) {
        const QJsonObject e = v.toObject();
        if (e["name"].toString() == "screenshare.screenShareClientPongMessage")
            ++pongs[QJsonDocument(e["args"].toArray()).toJson(QJsonDocument::Compact)];
    }
    EXPECT_GE(pongs.size(), 3);
    for (auto it = pongs.begin(); it != pongs.end(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();

    ui->popPage();
    link->disconnect(true);
    session->setDeskshareConnection(nullptr);
    qunsetenv("QV_SCREEN_DPI");
}

INSTANTIATE_TEST_SUITE_P(Screens, DeskshareDemoUi,
                         testing::Values(Layout{"phone", 360, 640}, Layout{"tablet-landscape", 1280, 800}),
                         [](const auto& i) {
                             std::string n = i.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });
