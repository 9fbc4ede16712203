// The player: the fit of the surface into its box, the name played, and a live stream from
// nginx (published by ffmpeg) shown on a Qt Quick video surface until its publisher stops.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTest>
#include <QVideoSink>

#include "Publisher.h"
#include "qv/rtmp/NetConnection.h"
#include "support/Nginx.h"
#include "support/Wait.h"
#include "view/navigation/pages/common/VideoView.h"

TEST(VideoViewFit, LargestRectangleOfTheVideosRatio) {
    const struct {
        double W, H, w0, h0, width, height;
    } rows[] = {
        {320, 480, 320, 240, 320, 240},         // portrait box: the width limits
        {480, 320, 320, 240, 1280.0 / 3, 320},  // landscape box: the height limits, not rounded
        {300, 300, 640, 480, 300, 225},         // square box: height first, then the width limits
        {480, 640, 320, 240, 480, 360},        {100, 1000, 240, 320, 100, 100.0 / 240 * 320},
        {1000, 100, 240, 320, 75, 100},
    };
    for (const auto& r : rows) {
        const QSizeF s = VideoView::fit(r.W, r.H, r.w0, r.h0);
        EXPECT_DOUBLE_EQ(s.width(), r.width) << r.W << "x" << r.H;
        EXPECT_DOUBLE_EQ(s.height(), r.height) << r.W << "x" << r.H;
    }
    // A video without a size (a speaker stream announced without one) has no fit.
    for (auto [w0, h0] : {std::pair{0.0, 240.0}, {320.0, 0.0}, {0.0, 0.0}, {-1.0, 240.0}}) {
        EXPECT_TRUE(VideoView::fit(480, 320, w0, h0).isEmpty()) << w0 << "x" << h0;
    }
}

TEST(VideoViewFit, SurfaceFollowsTheFitOrTakesTheBoxWithoutASize) {
    QQmlEngine engine;
    VideoView v(&engine);
    ASSERT_NE(v.video(), nullptr);
    v.initializeScreenSizeValues(480, 320, 50, 60, 320, 240);
    v.resizeForPortrait();
    EXPECT_EQ(v.video()->size(), QSizeF(320, 240));
    // No usable nominal size: no division by zero, the surface fills the box and the picture
    // keeps its own ratio inside it.
    v.initializeScreenSizeValues(480, 320, 50, 60, 0, 0);
    v.resizeForPortrait();
    EXPECT_EQ(v.video()->size(), QSizeF(320, 480));
}

TEST(VideoViewPlayName, H263VariantOnRuntimesNamingIos) {
    EXPECT_EQ(VideoView::playName("abc", "IOS 17.2"), "h263/abc");
    EXPECT_EQ(VideoView::playName("abc", "Apple IOS"), "h263/abc");
    EXPECT_EQ(VideoView::playName("abc", "Debian GNU/Linux 12 / Qt 6.4.2"), "abc");
    EXPECT_EQ(VideoView::playName("abc", "ios"), "abc");
}

namespace {

struct Stage {
    QQuickView view;
    QQuickItem* area = nullptr;
    Stage() {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setColor(Qt::black);
        view.setSource(QUrl("data:text/plain,import QtQuick\nItem { width: 480; height: 640 }"));
        view.resize(480, 640);
        view.show();
        area = view.rootObject();
    }
};

// Distinct colours along the middle row of a rectangle of the grab.
int coloursIn(const QImage& img, const QRectF& r) {
    QSet<QRgb> seen;
    const qreal dpr = img.devicePixelRatio();
    const int y = qRound((r.top() + r.height() / 2) * dpr);
    for (int x = qRound(r.left() * dpr); x < qRound(r.right() * dpr); x += 4) seen.insert(img.pixel(x, y) & 0xE0E0E0);
    return seen.size();
}

}  // namespace

TEST(VideoViewLive, ShowsTheStreamUntilItsPublisherStops) {
    Nginx nginx;
    ASSERT_TRUE(nginx.ready());
    Publisher cam(nginx.uri("live/cam"), "h264", 320, 240);
    ASSERT_TRUE(cam.running());
    qv::rtmp::NetConnection nc;
    nc.connect(nginx.uri());
    ASSERT_TRUE(waitFor([&] { return nc.connected(); }, 5000));
    spin(800);  // ffmpeg is publishing by now

    Stage stage;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.view));
    VideoView player(stage.view.engine(), stage.area);
    bool unpublished = false;
    QObject::connect(&player, &VideoView::unpublished, [&] { unpublished = true; });
    player.startStream(&nc, "Ana", "cam", "u1", 320, 240, 640, 480);
    QQuickItem* surface = player.video();
    ASSERT_NE(surface, nullptr);
    surface->setParentItem(stage.area);
    player.resizeForPortrait();
    EXPECT_EQ(surface->size(), QSizeF(480, 360));
    EXPECT_EQ(player.streamName(), "cam");
    EXPECT_EQ(player.userName, "Ana");

    ASSERT_TRUE(waitFor([&] { return player.framesShown() >= 10; }, 15000)) << player.framesShown();
    EXPECT_EQ(player.lastFrameSize(), QSize(320, 240));
    ASSERT_NE(player.videoSink(), nullptr);
    EXPECT_EQ(player.videoSink()->videoFrame().size(), QSize(320, 240));
    // The surface draws the pattern's colour bars; the rest of the window stays black.
    spin(200);
    const QImage img = stage.view.grabWindow();
    EXPECT_GE(coloursIn(img, QRectF(0, 0, 480, 360)), 5);
    EXPECT_LE(coloursIn(img, QRectF(0, 400, 480, 200)), 1);

    cam.stop();
    ASSERT_TRUE(waitFor([&] { return unpublished; }, 10000));
    EXPECT_EQ(player.video(), nullptr);
    EXPECT_FALSE(player.playing());
    const int shown = player.framesShown();
    player.close();  // nothing more to do
    spin(300);
    EXPECT_EQ(player.framesShown(), shown);
    EXPECT_TRUE(nc.connected());
}

TEST(VideoViewLive, RotateVideoLeavesOnlyTheLastSurfaceOnTop) {
    Stage stage;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.view));
    VideoView player(stage.view.engine(), stage.area);
    player.initializeScreenSizeValues(600, 480, 40, 0, 320, 240);
    player.rotateVideo(0);
    player.rotateVideo(0);
    spin(50);
    QQuickItem* top = stage.view.contentItem();
    int surfaces = 0;
    for (QQuickItem* c : top->childItems())
        if (c->objectName() == "videoSurface") ++surfaces;
    EXPECT_EQ(surfaces, 1);
    ASSERT_NE(player.video(), nullptr);
    EXPECT_EQ(player.video()->parentItem(), top);
    EXPECT_EQ(player.video()->size(), QSizeF(480, 360));
    EXPECT_DOUBLE_EQ(player.video()->x(), 0);
    EXPECT_DOUBLE_EQ(player.video()->y(), 600 / 2 - 360 / 2 + 40);
    player.close();
    spin(50);
    for (QQuickItem* c : top->childItems()) EXPECT_NE(c->objectName(), "videoSurface");
}
