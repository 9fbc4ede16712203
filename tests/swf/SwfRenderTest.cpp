// Documents written here, rendered offscreen; each checked pixel's colour follows from the
// numbers the document was written with.

#include "SwfWriter.h"
#include "qv/swf/Picture.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace qv::swf::test;

namespace {

constexpr int T = 20;  // twips per pixel

QImage render(const QByteArray& doc, QSize size = QSize(), qreal dpr = 1) {
    const auto r = qv::swf::load(doc);
    if (!r.picture) {
        ADD_FAILURE() << r.error.toStdString();
        return QImage();
    }
    if (size.isEmpty()) size = r.picture->naturalSize().toSize();
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    r.picture->paint(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    // Kept for a look: build/swf-render-out/<test>.png (the last picture a test rendered).
    if (const char* dir = std::getenv("QV_BINARY_DIR")) {
        const QString out = QString::fromLocal8Bit(dir) + QStringLiteral("/swf-render-out");
        QDir().mkpath(out);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        img.save(out + QLatin1Char('/') + QString::fromLatin1(info->name()) + QStringLiteral(".png"));
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

::testing::AssertionResult near(const QImage& img, int x, int y, const QColor& want, int tol = 3) {
    if (img.isNull()) return ::testing::AssertionFailure() << "no image";
    const QColor got = QColor::fromRgba(img.pixel(x, y));
    if (std::abs(got.red() - want.red()) <= tol && std::abs(got.green() - want.green()) <= tol &&
        std::abs(got.blue() - want.blue()) <= tol && std::abs(got.alpha() - want.alpha()) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is "
                                         << qPrintable(got.name(QColor::HexArgb)) << ", expected "
                                         << qPrintable(want.name(QColor::HexArgb)) << " within " << tol;
}

// A document with one shape placed at depth 1.
QByteArray oneShape(ShapeWriter& s, int version = 8, QColor bg = Qt::white, int w = 100, int h = 100,
                    int shapeTag = 32) {
    SwfWriter doc(version, w, h);
    doc.background(bg);
    doc.tag(shapeTag, s.body(1, QRect(0, 0, w * T, h * T)));
    doc.place(1, 1);
    return doc.finish();
}

TEST(SwfRender, SolidFillOnBackgroundAtAnySizeAndPixelRatio) {
    ShapeWriter s(1);
    s.rect(10 * T, 10 * T, 40 * T, 40 * T, s.solid(QColor(255, 0, 0)));
    const QByteArray doc = oneShape(s, 8, QColor(0, 0, 255), 100, 100, 2);

    const auto r = qv::swf::load(doc);
    ASSERT_TRUE(r.picture) << r.error.toStdString();
    EXPECT_EQ(r.picture->naturalSize(), QSizeF(100, 100));

    const QImage natural = render(doc);
    EXPECT_TRUE(near(natural, 30, 30, Qt::red));
    EXPECT_TRUE(near(natural, 11, 11, Qt::red));
    EXPECT_TRUE(near(natural, 48, 48, Qt::red));
    EXPECT_TRUE(near(natural, 8, 8, Qt::blue));
    EXPECT_TRUE(near(natural, 52, 30, Qt::blue));
    EXPECT_TRUE(near(natural, 90, 90, Qt::blue));

    // Scaled into a larger target, and on a device with twice the pixels, edges stay sharp:
    // the picture is drawn as vectors, not scaled up from a bitmap.
    const QImage big = render(doc, QSize(400, 400));
    EXPECT_TRUE(near(big, 41, 41, Qt::red));
    EXPECT_TRUE(near(big, 39, 39, Qt::blue));
    EXPECT_TRUE(near(big, 198, 198, Qt::red));
    EXPECT_TRUE(near(big, 201, 201, Qt::blue));
    const QImage hidpi = render(doc, QSize(100, 100), 2);
    ASSERT_EQ(hidpi.size(), QSize(200, 200));
    EXPECT_TRUE(near(hidpi, 20, 20, Qt::red));
    EXPECT_TRUE(near(hidpi, 19, 19, Qt::blue));
}

TEST(SwfRender, GradientFillsFollowTheirMatrixAndStops) {
    // The gradient square (32768 twips) is scaled onto the 100-pixel frame: scale 2000/32768.
    const double scale = 2000.0 / 32768;
    const std::vector<Stop> bw = {{0, QColor(0, 0, 0)}, {255, QColor(255, 255, 255)}};
    struct Case {
        const char* name;
        int type;
        double focal;
        std::vector<std::tuple<int, int, int>> probes;  // x, y, grey level
    };
    const std::vector<Case> cases = {
        // Linear: grey rises with x from 0 at the left edge to 255 at the right.
        {"linear", 0x10, 0, {{25, 50, 64}, {50, 10, 128}, {75, 90, 191}}},
        // Radial around the centre with radius 50 pixels; past the radius the last stop pads.
        {"radial", 0x12, 0, {{50, 50, 0}, {75, 50, 128}, {50, 25, 128}, {2, 2, 255}}},
        // Focal point half-way to the right edge: the first stop sits there, not at the centre;
        // the centre is a third of the way from the focus (25 px) to the rim (75 px further).
        {"focal", 0x13, 0.5, {{75, 50, 0}, {50, 50, 85}, {87, 50, 128}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeWriter s(4);
        s.rect(0, 0, 100 * T, 100 * T, s.gradient(c.type, bw, scale, 50 * T, 50 * T, 0, c.focal));
        const QImage img = render(oneShape(s, 8, Qt::white, 100, 100, 83));
        for (const auto& [x, y, g] : c.probes) EXPECT_TRUE(near(img, x, y, QColor(g, g, g), 8));
    }

    // Repeat spread: a gradient over 0..25 pixels starts again every 25 pixels.
    ShapeWriter s(3);
    s.rect(0, 0, 100 * T, 100 * T, s.gradient(0x10, bw, scale / 4, 250, 0, 2));
    const QImage img = render(oneShape(s));
    for (int x : {12, 37, 62, 87}) EXPECT_TRUE(near(img, x, 50, QColor(128, 128, 128), 8)) << x;
    EXPECT_TRUE(near(img, 26, 50, QColor(10, 10, 10), 12));
}

// Grey level of a black-to-white gradient at position t of its square, after spreading.
int spreadGrey(double t, int spread) {
    if (spread == 0) {
        t = std::clamp(t, 0.0, 1.0);
    } else if (spread == 1) {
        const double m = std::fmod(std::abs(t), 2.0);
        t = m > 1 ? 2 - m : m;
    } else {
        t -= std::floor(t);
    }
    return int(std::lround(t * 255));
}

TEST(SwfRender, GradientsSpreadOverShapesFarLargerThanTheirSquare) {
    // The gradient square is 20 pixels wide, centred on (30, 30) of a 100-pixel frame filled
    // edge to edge by the shape, so most of the shape lies outside the square.
    const double scale = 400.0 / 32768;
    const int centre = 30 * T;
    const std::vector<Stop> redGreen = {{0, Qt::red}, {255, Qt::green}};
    // Pad spread: past its ends a gradient keeps its end colours, everywhere in the shape.
    const struct {
        const char* name;
        int type;
        double focal;
        std::vector<std::tuple<int, int, QColor>> probes;
    } padCases[] = {
        {"linear", 0x10, 0, {{5, 95, Qt::red}, {5, 5, Qt::red}, {90, 95, Qt::green}, {95, 5, Qt::green}}},
        {"radial", 0x12, 0, {{90, 90, Qt::green}, {95, 5, Qt::green}, {5, 95, Qt::green}, {45, 30, Qt::green}}},
        {"focal", 0x13, 0.5, {{90, 90, Qt::green}, {2, 2, Qt::green}, {5, 95, Qt::green}}},
    };
    for (const auto& c : padCases) {
        SCOPED_TRACE(c.name);
        ShapeWriter s(4);
        s.rect(0, 0, 100 * T, 100 * T, s.gradient(c.type, redGreen, scale, centre, centre, 0, c.focal));
        const QImage img = render(oneShape(s, 8, Qt::blue, 100, 100, 83));
        for (const auto& [x, y, want] : c.probes) EXPECT_TRUE(near(img, x, y, want, 6)) << x << "," << y;
    }

    // Reflect and repeat: the gradient runs again and again out to the far corners.
    const std::vector<Stop> bw = {{0, QColor(0, 0, 0)}, {255, QColor(255, 255, 255)}};
    const std::pair<int, int> probes[] = {{85, 95}, {95, 50}, {78, 86}, {30, 88}, {92, 30}, {3, 97}};
    for (int type : {0x10, 0x12}) {
        for (int spread : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " spread " << spread);
            ShapeWriter s(4);
            s.rect(0, 0, 100 * T, 100 * T, s.gradient(type, bw, scale, centre, centre, spread));
            const QImage img = render(oneShape(s, 8, Qt::blue, 100, 100, 83));
            for (const auto& [x, y] : probes) {
                // Position along the gradient at the pixel's centre: the linear one runs from
                // x = 20 to 40, the radial one out to a radius of 10.
                const double t = type == 0x10 ? (x + 0.5 - 20) / 20 : std::hypot(x + 0.5 - 30, y + 0.5 - 30) / 10;
                const int g = spreadGrey(t, spread);
                EXPECT_TRUE(near(img, x, y, QColor(g, g, g), 10)) << x << "," << y << " t " << t;
            }
        }
    }
}

TEST(SwfRender, StopsAtOneRatioMakeAHardEdge) {
    ShapeWriter s(3);
    const std::vector<Stop> stops = {{0, Qt::red}, {128, Qt::red}, {128, Qt::blue}, {255, Qt::blue}};
    s.rect(0, 0, 100 * T, 100 * T, s.gradient(0x10, stops, 2000.0 / 32768, 50 * T, 0));
    const QImage img = render(oneShape(s));
    EXPECT_TRUE(near(img, 45, 50, Qt::red));
    EXPECT_TRUE(near(img, 55, 50, Qt::blue));
}

TEST(SwfRender, LineStylesStrokeThePathWithTheirWidth) {
    ShapeWriter s(3);
    const int line = s.line(4 * T, QColor(0, 128, 0));
    s.polyline({{10 * T, 50 * T}, {90 * T, 50 * T}}, line);
    const QImage img = render(oneShape(s));
    EXPECT_TRUE(near(img, 50, 50, QColor(0, 128, 0)));
    EXPECT_TRUE(near(img, 50, 48, QColor(0, 128, 0)));
    EXPECT_TRUE(near(img, 50, 45, Qt::white));
    EXPECT_TRUE(near(img, 50, 55, Qt::white));
    // Round caps reach half the width past the end points.
    EXPECT_TRUE(near(img, 91, 50, QColor(0, 128, 0), 40));
    EXPECT_TRUE(near(img, 95, 50, Qt::white));
}

TEST(SwfRender, LinesThinnerThanAPixelStayVisible) {
    // A hairline (width 0) and a line a fifth of a pixel wide, each through the middle of a
    // pixel row: both are drawn one pixel wide rather than fading away.
    ShapeWriter s(3);
    const int hair = s.line(0, Qt::black), thin = s.line(4, Qt::black);
    s.polyline({{10 * T, 610}, {90 * T, 610}}, hair);
    s.polyline({{10 * T, 1210}, {90 * T, 1210}}, thin);
    const QImage img = render(oneShape(s));
    EXPECT_TRUE(near(img, 50, 30, Qt::black, 40));
    EXPECT_TRUE(near(img, 50, 60, Qt::black, 40));
    EXPECT_TRUE(near(img, 50, 32, Qt::white));
}

TEST(SwfRender, EvenOddUnlessTheShapeAsksForWinding) {
    // Two nested squares drawn the same way round: a hole under even-odd, solid under winding.
    for (bool winding : {false, true}) {
        SCOPED_TRACE(winding ? "winding" : "even-odd");
        ShapeWriter s(4);
        const int f = s.solid(Qt::black);
        s.rect(10 * T, 10 * T, 80 * T, 80 * T, f);
        s.rect(30 * T, 30 * T, 40 * T, 40 * T, f);
        SwfWriter doc(10, 100, 100);
        doc.tag(83, s.body(1, QRect(0, 0, 2000, 2000), winding));
        doc.place(1, 1);
        const QImage img = render(doc.finish());
        EXPECT_TRUE(near(img, 20, 20, Qt::black));
        EXPECT_TRUE(near(img, 50, 50, winding ? QColor(Qt::black) : QColor(Qt::white)));
    }
}

TEST(SwfRender, LosslessBitmapsClippedAndRepeated) {
    // A 2x2 bitmap, each pixel scaled to 10x10 screen pixels (matrix scale 10 px = 200 twips).
    QImage bmp(2, 2, QImage::Format_ARGB32);
    bmp.setPixel(0, 0, qRgb(255, 0, 0));
    bmp.setPixel(1, 0, qRgb(0, 255, 0));
    bmp.setPixel(0, 1, qRgb(0, 0, 255));
    bmp.setPixel(1, 1, qRgba(255, 255, 0, 255));
    struct Case {
        const char* name;
        int tag;
        QByteArray body;
    };
    const std::vector<Case> cases = {
        {"lossless 24-bit", 20, losslessBody(5, 1, bmp)},
        {"lossless2 32-bit", 36, losslessBody(5, 2, bmp)},
        {"lossless colour-mapped", 20, colormappedBody(5, 1, bmp)},
        {"lossless2 colour-mapped", 36, colormappedBody(5, 2, bmp)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwfWriter doc(8, 100, 100);
        doc.tag(c.tag, c.body);
        ShapeWriter clipped(3);
        clipped.rect(0, 0, 20 * T, 20 * T, clipped.bitmap(0x43, 5, 10 * T, 0, 0));
        doc.tag(32, clipped.body(1, QRect(0, 0, 400, 400)));
        ShapeWriter tiled(3);
        tiled.rect(0, 0, 40 * T, 40 * T, tiled.bitmap(0x42, 5, 10 * T, 0, 0));
        doc.tag(32, tiled.body(2, QRect(0, 0, 800, 800)));
        doc.place(1, 1, 10 * T, 10 * T);
        doc.place(2, 2, 50 * T, 50 * T);
        const QImage img = render(doc.finish());
        EXPECT_TRUE(near(img, 15, 15, Qt::red));
        EXPECT_TRUE(near(img, 25, 15, Qt::green));
        EXPECT_TRUE(near(img, 15, 25, Qt::blue));
        EXPECT_TRUE(near(img, 25, 25, Qt::yellow));
        EXPECT_TRUE(near(img, 35, 35, Qt::white));
        // The tiled fill starts the pattern again every 20 pixels.
        EXPECT_TRUE(near(img, 55, 55, Qt::red));
        EXPECT_TRUE(near(img, 75, 55, Qt::red));
        EXPECT_TRUE(near(img, 85, 85, Qt::yellow));
    }
}

TEST(SwfRender, TranslucentLosslessBitmapBlendsOverTheBackground) {
    QImage bmp(1, 1, QImage::Format_ARGB32);
    bmp.setPixel(0, 0, qRgba(255, 0, 0, 128));
    SwfWriter doc(8, 40, 40);
    doc.tag(36, losslessBody(5, 2, bmp));
    ShapeWriter s(3);
    s.rect(0, 0, 40 * T, 40 * T, s.bitmap(0x43, 5, 40 * T, 0, 0));
    doc.tag(32, s.body(1, QRect(0, 0, 800, 800)));
    doc.place(1, 1);
    const QImage img = render(doc.finish());
    EXPECT_TRUE(near(img, 20, 20, QColor(255, 127, 127), 3));
}

TEST(SwfRender, JpegBitmapsWithSharedTablesAndAlpha) {
    QImage src(16, 16, QImage::Format_RGB32);
    src.fill(QColor(40, 160, 220));
    const QByteArray jpeg = jpegBytes(src);
    const auto [tables, abbreviated] = splitJpeg(jpeg);
    const QColor want(40, 160, 220);

    auto withBitmap = [&](const std::vector<std::pair<int, QByteArray>>& bitmapTags) {
        SwfWriter doc(8, 40, 40);
        doc.background(Qt::white);
        for (const auto& [code, body] : bitmapTags) doc.tag(code, body);
        ShapeWriter s(3);
        s.rect(0, 0, 32 * T, 32 * T, s.bitmap(0x41, 7, 2 * T, 0, 0));
        doc.tag(32, s.body(1, QRect(0, 0, 640, 640)));
        doc.place(1, 1);
        return render(doc.finish());
    };
    auto idAnd = [](const QByteArray& data) {
        BitWriter w;
        w.u16(7);
        w.bytes(data);
        return w.data();
    };
    {
        SCOPED_TRACE("DefineBits with JPEGTables");
        const QImage img = withBitmap({{8, tables}, {6, idAnd(abbreviated)}});
        EXPECT_TRUE(near(img, 16, 16, want, 6));
        EXPECT_TRUE(near(img, 36, 36, Qt::white));
    }
    {
        SCOPED_TRACE("DefineBitsJPEG2, with the old split-marker header");
        const QImage img = withBitmap({{21, idAnd(QByteArray("\xFF\xD9\xFF\xD8", 4) + jpeg)}});
        EXPECT_TRUE(near(img, 16, 16, want, 6));
    }
    {
        SCOPED_TRACE("DefineBitsJPEG3 with an alpha plane at a quarter");
        BitWriter w;
        w.u16(7);
        w.u32(uint32_t(jpeg.size()));
        w.bytes(jpeg);
        w.bytes(zlib(QByteArray(16 * 16, char(64))));
        const QImage img = withBitmap({{35, w.data()}});
        // A quarter of the colour over white.
        auto mix = [](int c) { return (c * 64 + 255 * (255 - 64)) / 255; };
        EXPECT_TRUE(near(img, 16, 16, QColor(mix(40), mix(160), mix(220)), 6));
    }
    {
        SCOPED_TRACE("DefineBitsJPEG4 without alpha");
        BitWriter w;
        w.u16(7);
        w.u32(uint32_t(jpeg.size()));
        w.u16(0);
        w.bytes(jpeg);
        const QImage img = withBitmap({{90, w.data()}});
        EXPECT_TRUE(near(img, 16, 16, want, 6));
    }
}

// A font whose glyph 0 is a full em square and glyph 1 a square in the lower-left quarter.
QByteArray squareFont(int tag, int id, int em) {
    ShapeWriter full(1), quarter(1);
    full.rect(0, -em, em, em, 1);
    quarter.rect(0, -em / 2, em / 2, em / 2, 1);
    const QByteArray g0 = full.glyph(), g1 = quarter.glyph();
    BitWriter w;
    w.u16(id);
    if (tag == 10) {
        w.u16(4);
        w.u16(4 + int(g0.size()));
        w.bytes(g0);
        w.bytes(g1);
        return w.data();
    }
    w.u8(0);   // no layout, narrow offsets and codes
    w.u8(0);   // language
    w.u8(0);   // empty name
    w.u16(2);  // glyphs
    w.u16(6);  // offsets from the start of the offset table
    w.u16(6 + int(g0.size()));
    w.u16(6 + int(g0.size() + g1.size()));  // code table
    w.bytes(g0);
    w.bytes(g1);
    w.u16('A');
    w.u16('B');
    return w.data();
}

TEST(SwfRender, StaticTextDrawsFontGlyphsAtItsHeightAndAdvances) {
    struct Case {
        const char* name;
        int fontTag, textTag, em;
    };
    for (const Case& c :
         {Case{"DefineFont + DefineText", 10, 11, 1024}, Case{"DefineFont3 + DefineText2", 75, 33, 20480}}) {
        SCOPED_TRACE(c.name);
        SwfWriter doc(8, 100, 60);
        doc.tag(c.fontTag, squareFont(c.fontTag, 3, c.em));
        BitWriter t;
        t.u16(4);
        t.rect(0, 2000, 0, 1200);
        t.matrix();
        t.u8(1);   // glyph bits
        t.u8(12);  // advance bits
        // Font 3 at 20 pixels, dark red, baseline at (10, 40) pixels.
        t.u8(0x80 | 0x08 | 0x04 | 0x01 | 0x02);
        t.u16(3);
        if (c.textTag == 33)
            t.rgba(QColor(128, 0, 0, 255));
        else
            t.rgb(QColor(128, 0, 0));
        t.u16(10 * T);
        t.u16(40 * T);
        t.u16(20 * T);
        t.u8(2);
        t.ub(0, 1);
        t.sb(30 * T, 12);  // full square, then advance 30 px
        t.ub(1, 1);
        t.sb(30 * T, 12);  // quarter square
        t.align();
        t.u8(0);
        doc.tag(c.textTag, t.data());
        doc.place(1, 4);
        const QImage img = render(doc.finish());
        const QColor red(128, 0, 0);
        EXPECT_TRUE(near(img, 20, 30, red));  // inside the full square (10..30, 20..40)
        EXPECT_TRUE(near(img, 11, 21, red));
        EXPECT_TRUE(near(img, 32, 30, Qt::white));
        EXPECT_TRUE(near(img, 45, 35, red));  // the quarter square (40..50, 30..40)
        EXPECT_TRUE(near(img, 45, 25, Qt::white));
        EXPECT_TRUE(near(img, 55, 35, Qt::white));
    }
}

TEST(SwfRender, EditTextIsDrawnAsPlainTextInItsBorder) {
    SwfWriter doc(8, 200, 60);
    BitWriter e;
    e.u16(2);
    e.rect(10 * T, 190 * T, 10 * T, 50 * T);
    e.u8(0x80 | 0x04 | 0x01);  // has text, colour, font
    e.u8(0x08 | 0x02);         // border, HTML
    e.u16(9);                  // font id (not defined: the field falls back to a plain font)
    e.u16(24 * T);
    e.rgba(QColor(0, 0, 200));
    e.string("");
    e.string("<p><b>MMMM</b> &amp; W</p>");
    doc.tag(37, e.data());
    doc.place(1, 2);
    const QImage img = render(doc.finish());
    EXPECT_TRUE(near(img, 10, 30, Qt::black));   // left border
    EXPECT_TRUE(near(img, 100, 50, Qt::black));  // bottom border
    EXPECT_TRUE(near(img, 195, 30, Qt::white));  // outside
    // Some of the field is in the text colour, and no markup is drawn.
    int blue = 0;
    for (int y = 12; y < 48; ++y)
        for (int x = 12; x < 188; ++x) blue += near(img, x, y, QColor(0, 0, 200), 40) ? 1 : 0;
    EXPECT_GT(blue, 20);
}

TEST(SwfRender, SpriteFirstFrameWithComposedMatricesAndRemoval) {
    SwfWriter doc(8, 100, 100);
    ShapeWriter a(1), b(1);
    a.rect(0, 0, 10 * T, 10 * T, a.solid(Qt::red));
    b.rect(0, 0, 10 * T, 10 * T, b.solid(Qt::blue));
    doc.tag(2, a.body(1, QRect(0, 0, 200, 200)));
    doc.tag(2, b.body(2, QRect(0, 0, 200, 200)));
    BitWriter remove;
    remove.u16(2);
    // Inside the sprite: red at (20,0) scaled twice; blue placed then removed; a second frame
    // that would move red is never reached.
    BitWriter move;
    move.u8(0x01 | 0x04);
    move.u16(1);
    move.matrix(1, 0, 0, 1, 0, 0);
    doc.tag(39, SwfWriter::spriteBody(3, {{26, SwfWriter::placeBody(1, 1, 20 * T, 0, 2, 0)},
                                          {26, SwfWriter::placeBody(2, 2, 0, 0, 1, 0)},
                                          {28, remove.data()},
                                          {1, QByteArray()},
                                          {26, move.data()}}));
    doc.place(1, 3, 10 * T, 30 * T);
    const QImage img = render(doc.finish());
    // Red covers (30..50, 30..50) in the frame.
    EXPECT_TRUE(near(img, 31, 31, Qt::red));
    EXPECT_TRUE(near(img, 49, 49, Qt::red));
    EXPECT_TRUE(near(img, 52, 40, Qt::white));
    EXPECT_TRUE(near(img, 15, 35, Qt::white));  // blue was removed
}

TEST(SwfRender, ColourTransformsMultiplyAndAdd) {
    SwfWriter doc(8, 100, 100);
    ShapeWriter s(3);
    s.rect(0, 0, 50 * T, 100 * T, s.solid(QColor(200, 100, 50)));
    doc.tag(32, s.body(1, QRect(0, 0, 1000, 2000)));
    // Red halved, green doubled, blue zeroed plus 30, alpha halved: (100, 200, 30) at 50%.
    const int mult[4] = {128, 512, 0, 128}, add[4] = {0, 0, 30, 0};
    doc.placeWithCx(1, 1, mult, add);
    const QImage img = render(doc.finish());
    auto over = [](int c) { return (c + 255) / 2; };
    EXPECT_TRUE(near(img, 25, 50, QColor(over(100), over(200), over(30)), 3));
    EXPECT_TRUE(near(img, 75, 50, Qt::white));
}

TEST(SwfRender, ColourTransformsApplyToBitmapsInStraightColour) {
    // Each case: a one-pixel bitmap stretched over the frame, drawn over white under a transform.
    const struct {
        const char* name;
        QRgb pixel;
        int mult[4], add[4];
        QColor want;
    } cases[] = {
        // (200, 100, 50) at half alpha becomes (100, 200, 30), still at half alpha.
        {"translucent", qRgba(200, 100, 50, 128), {128, 512, 0, 256}, {0, 0, 30, 0}, QColor(178, 228, 142)},
        // Opaque red, its alpha halved by the transform: the colour itself is kept.
        {"alpha multiplied", qRgb(255, 0, 0), {256, 256, 256, 128}, {0, 0, 0, 0}, QColor(255, 127, 127)},
        // A fully transparent pixel has no colour; added alpha and colour make it show.
        {"transparent with added alpha", qRgba(0, 0, 0, 0), {256, 256, 256, 256}, {0, 0, 255, 255}, QColor(0, 0, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage bmp(1, 1, QImage::Format_ARGB32);
        bmp.setPixel(0, 0, c.pixel);
        SwfWriter doc(8, 40, 40);
        doc.background(Qt::white);
        doc.tag(36, losslessBody(5, 2, bmp));
        ShapeWriter s(3);
        s.rect(0, 0, 40 * T, 40 * T, s.bitmap(0x43, 5, 40 * T, 0, 0));
        doc.tag(32, s.body(1, QRect(0, 0, 800, 800)));
        doc.placeWithCx(1, 1, c.mult, c.add);
        EXPECT_TRUE(near(render(doc.finish()), 20, 20, c.want, 4));
    }
}

TEST(SwfRender, ClipLayerMasksTheDepthsItCoversOnly) {
    SwfWriter doc(8, 100, 100);
    ShapeWriter mask(1), red(1), blue(1);
    mask.circle(50 * T, 50 * T, 20 * T, mask.solid(Qt::black));
    red.rect(0, 0, 100 * T, 50 * T, red.solid(Qt::red));
    blue.rect(0, 50 * T, 100 * T, 50 * T, blue.solid(Qt::blue));
    doc.tag(2, mask.body(1, QRect(0, 0, 2000, 2000)));
    doc.tag(2, red.body(2, QRect(0, 0, 2000, 2000)));
    doc.tag(2, blue.body(3, QRect(0, 0, 2000, 2000)));
    doc.place(1, 1, 0, 0, 1, 2);  // clips depth 2 only
    doc.place(2, 2);
    doc.place(3, 3);
    const QImage img = render(doc.finish());
    EXPECT_TRUE(near(img, 50, 40, Qt::red));    // red inside the circle
    EXPECT_TRUE(near(img, 10, 10, Qt::white));  // red outside it is masked away
    EXPECT_TRUE(near(img, 10, 90, Qt::blue));   // blue is above the clip's range
    EXPECT_TRUE(near(img, 50, 60, Qt::blue));
}

TEST(SwfRender, DepthOrderAndIgnoredTagsDrawNothing) {
    SwfWriter doc(8, 100, 100);
    ShapeWriter a(1), b(1);
    a.rect(0, 0, 60 * T, 60 * T, a.solid(Qt::red));
    b.rect(40 * T, 40 * T, 60 * T, 60 * T, b.solid(Qt::blue));
    doc.tag(2, a.body(1, QRect(0, 0, 2000, 2000)));
    doc.tag(2, b.body(2, QRect(0, 0, 2000, 2000)));
    doc.tag(12, QByteArray("\x96\x05\x00\x00hello\x00\x1d\x00", 12));            // a script
    doc.tag(57, QByteArray("http://127.0.0.1/x.swf\0\x01\x00\x01\x00y\0", 27));  // an import
    doc.tag(7, QByteArray(20, '\x01'));                                          // a button
    doc.place(2, 1);  // red above blue by depth, though placed first
    doc.place(1, 2);
    const QImage img = render(doc.finish());
    EXPECT_TRUE(near(img, 50, 50, Qt::red));
    EXPECT_TRUE(near(img, 90, 90, Qt::blue));
}

TEST(SwfRender, PlaceObjectMovesReplacesAndHides) {
    SwfWriter doc(10, 100, 100);
    ShapeWriter a(1), b(1), c(1);
    a.rect(0, 0, 20 * T, 20 * T, a.solid(Qt::red));
    b.rect(0, 0, 20 * T, 20 * T, b.solid(Qt::blue));
    c.rect(0, 0, 20 * T, 20 * T, c.solid(Qt::green));
    doc.tag(2, a.body(1, QRect(0, 0, 400, 400)));
    doc.tag(2, b.body(2, QRect(0, 0, 400, 400)));
    doc.tag(2, c.body(3, QRect(0, 0, 400, 400)));
    doc.place(1, 1);
    BitWriter move;  // depth 1 moves to (50, 0)
    move.u8(0x01 | 0x04);
    move.u16(1);
    move.matrix(1, 0, 0, 1, 50 * T, 0);
    doc.tag(26, move.data());
    BitWriter replaceEmpty;  // a replacement at empty depth 2 places blue at (0, 50)
    replaceEmpty.u8(0x01 | 0x02 | 0x04);
    replaceEmpty.u16(2);
    replaceEmpty.u16(2);
    replaceEmpty.matrix(1, 0, 0, 1, 0, 50 * T);
    doc.tag(26, replaceEmpty.data());
    // PlaceObject3 with a blur filter before its visibility flag: green hidden at (50, 50),
    // green shown at (0, 0).
    for (int visible : {0, 1}) {
        BitWriter p3;
        p3.u8(0x02 | 0x04);
        p3.u8(0x20 | 0x01);  // has visibility, has filters
        p3.u16(3 + visible);
        p3.u16(3);
        p3.matrix(1, 0, 0, 1, visible ? 0 : 50 * T, visible ? 0 : 50 * T);
        p3.u8(1);  // one filter
        p3.u8(1);  // blur
        p3.bytes(QByteArray(9, '\x01'));
        p3.u8(visible);
        doc.tag(70, p3.data());
    }
    const QImage img = render(doc.finish());
    EXPECT_TRUE(near(img, 60, 10, Qt::red));
    EXPECT_TRUE(near(img, 10, 60, Qt::blue));
    EXPECT_TRUE(near(img, 10, 10, Qt::green));
    EXPECT_TRUE(near(img, 60, 60, Qt::white));
}

TEST(SwfRender, CompressedDocumentsRenderAsTheirPlainForm) {
    ShapeWriter s(3);
    s.circle(50 * T, 50 * T, 30 * T, s.gradient(0x12, {{0, Qt::yellow}, {255, Qt::darkGreen}}, 0.1, 1000, 1000));
    SwfWriter doc(10, 100, 100);
    doc.tag(32, s.body(1, QRect(0, 0, 2000, 2000)));
    doc.place(1, 1);
    const QImage plain = render(doc.finish(Compression::None));
    EXPECT_EQ(render(doc.finish(Compression::Zlib)), plain);
    EXPECT_EQ(render(doc.finish(Compression::Lzma)), plain);
    EXPECT_TRUE(near(plain, 50, 50, Qt::yellow, 8));
}

}  // namespace
