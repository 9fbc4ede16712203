// The session model's slide renderer over our SWF library.

#include "SwfWriter.h"
#include "core/slides/SwfSlideRenderer.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace qv::swf::test;

namespace {

// The square is 32x24 px (640x480 twips) at the origin, a quarter of the 64x48 px frame. finish()
// ends the frame itself, so no showFrame() call is needed.
QByteArray redSquareDoc() {
    SwfWriter doc(8, 64, 48);
    doc.background(Qt::white);
    ShapeWriter s(1);
    s.rect(0, 0, 32 * 20, 24 * 20, s.solid(Qt::red));
    doc.tag(2, s.body(1, QRect(0, 0, 640, 480)));
    doc.place(1, 1);
    return doc.finish(Compression::Zlib);
}

TEST(SwfSlideRenderer, LoadsReportsItsSizeAndPaintsIntoTheTarget) {
    SwfSlideRenderer r;
    EXPECT_FALSE(r.loaded());
    EXPECT_TRUE(r.naturalSize().isEmpty());

    ASSERT_TRUE(r.load(redSquareDoc())) << r.error().toStdString();
    EXPECT_TRUE(r.loaded());
    EXPECT_EQ(r.naturalSize(), QSizeF(64, 48));
    EXPECT_TRUE(r.error().isEmpty());

    // Painted into the right half of a wider image: the square fills the target's top-left.
    QImage img(256, 48, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    // The 64x48 frame is stretched to 128x48, doubled in width only, so the 32x24 square should
    // cover x 128..192 and y 0..24. The pixel at (100, 10) lies outside the target and must stay
    // black.
    r.paint(&p, QRectF(128, 0, 128, 48));
    p.end();
    EXPECT_EQ(QColor(img.pixel(100, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(130, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(190, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(200, 30)), QColor(Qt::white));
}

TEST(SwfSlideRenderer, AFailedLoadLeavesItEmptyWithTheReason) {
    SwfSlideRenderer r;
    ASSERT_TRUE(r.load(redSquareDoc()));
    // The good document loaded first must be dropped by this failure. The explicit length 8 keeps
    // the zero bytes; the header claims 65535 bytes, but no data follows it.
    EXPECT_FALSE(r.load(QByteArray("FWS\x0a\xff\xff\x00\x00", 8)));
    EXPECT_FALSE(r.loaded());
    EXPECT_TRUE(r.naturalSize().isEmpty());
    EXPECT_TRUE(r.error().startsWith(QStringLiteral("cannot render: ")));
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    r.paint(&p, QRectF(0, 0, 10, 10));  // draws nothing, and does not crash
    p.end();
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(Qt::black));
}

}  // namespace
