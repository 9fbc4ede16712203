/*
 * Builds complete SWF files in memory, each stressing one cost of a renderer: glyph text, wide
 * strokes, edit fields, tall fill edges, large bitmaps or colour transforms. Each builder defines
 * characters as tags, places them by depth and id, and returns the result of finish(). An id has
 * to be defined before the shape or placement that uses it, so bitmaps precede the shapes filled
 * with them. Sizes are given in pixels and multiplied by T, except parameters named as twips.
 */
#include "TestDocuments.h"

#include "SwfWriter.h"

#include <QImage>

#include <map>
#include <vector>

namespace qv::swf::test {
namespace {

constexpr int T = 20;
constexpr int W = 1280, H = 720;

// A lossless bitmap tag of zero pixels: a few kilobytes however large it claims to be.
QByteArray zeroBitmap(int id, int side) {
    BitWriter w;
    w.u16(id);
    w.u8(5);
    w.u16(side);
    w.u16(side);
    // Compressing megabytes of zeros takes a while; documents repeat the same few sizes.
    static std::map<int, QByteArray> compressed;
    auto it = compressed.find(side);
    // The product is computed as qsizetype because it can exceed an int: a side of 30000 needs 3.6
    // billion bytes. The cache is keyed by side alone, as the id is written outside the compressed
    // data.
    if (it == compressed.end()) it = compressed.emplace(side, zlib(QByteArray(qsizetype(side) * side * 4, '\0'))).first;
    w.bytes(it->second);
    return w.data();
}

QByteArray bitmapRect(int id, int bitmapId, int side) {
    ShapeWriter s(3);
    // The matrix scale T makes each bitmap pixel 20 twips wide, so it covers exactly one frame
    // pixel.
    s.rect(0, 0, side * T, side * T, s.bitmap(0x41, bitmapId, T, 0, 0));
    return s.body(id, QRect(0, 0, side * T, side * T));
}

}  // namespace

QByteArray sampleSlide() {
    SwfWriter doc(10, 960, 720);
    doc.background(Qt::white);
    // A font of 26 glyphs, each a rounded blob of curves, so text costs what real glyphs cost.
    BitWriter font;
    font.u16(1);
    std::vector<QByteArray> glyphs;
    for (int g = 0; g < 26; ++g) {
        ShapeWriter s(1);
        s.circle(300 + g * 5, -400, 250 + g * 3, 1);
        s.circle(300 + g * 5, -400, 120, 1);
        glyphs.push_back(s.glyph());
    }
    // Offsets count from the start of the offset table, so the first glyph begins right after 26
    // two-byte entries, at 52. A reader can derive the number of glyphs from that first value.
    int offset = int(glyphs.size()) * 2;
    for (const auto& g : glyphs) {
        font.u16(offset);
        offset += int(g.size());
    }
    for (const auto& g : glyphs) font.bytes(g);
    doc.tag(10, font.data());

    BitWriter text;
    text.u16(2);
    text.rect(0, 960 * T, 0, 720 * T);
    text.matrix();
    // Glyph indices 0..25 fit in 5 bits, and the advance of 260 twips fits in 10 signed bits,
    // which reach 511.
    text.u8(5);
    text.u8(10);
    for (int line = 0; line < 24; ++line) {
        // The flags announce font, colour and both offsets, and the fields must follow in the
        // order written below. The last baseline is at 80 + 23 * 26 = 678 px, inside the 720 px
        // page.
        text.u8(0x80 | 0x08 | 0x04 | 0x03);
        text.u16(1);
        text.rgb(QColor(20, 20, 60));
        text.u16(40 * T);
        text.u16((80 + line * 26) * T);
        text.u16(line == 0 ? 40 * T : 18 * T);
        text.u8(60);
        for (int c = 0; c < 60; ++c) {
            // Stepping by 7, which shares no factor with 26, makes each line use all 26 glyphs.
            text.ub(uint32_t((c * 7 + line) % 26), 5);
            text.sb(line == 0 ? 26 * T / 2 : 13 * T, 10);
        }
        text.align();
    }
    text.u8(0);
    doc.tag(11, text.data());

    ShapeWriter shapes(3);
    // Scale 0.5 shrinks the 32768-twip gradient square to 16384 twips, about 819 px, centred at x
    // = 480. The bar's outer ends therefore show the padded end colours.
    const int grad =
        shapes.gradient(0x10, {{0, QColor(30, 90, 200)}, {255, QColor(200, 230, 255)}}, 0.5, 480 * T, 20 * T);
    const int outline = shapes.line(2 * T, QColor(60, 60, 60));
    shapes.rect(0, 0, 960 * T, 40 * T, grad, outline);
    // Three rows of four circles, each with its own translucent fill. With the gradient that makes
    // 13 fills, so indices take 4 bits.
    for (int i = 0; i < 12; ++i)
        shapes.circle((600 + (i % 4) * 90) * T, (400 + (i / 4) * 90) * T, 40 * T,
                      shapes.solid(QColor(40 * (i % 6), 120, 200 - 10 * i, 200)));
    doc.tag(32, shapes.body(3, QRect(0, 0, 960 * T, 720 * T)));

    QImage photo(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) photo.setPixel(x, y, qRgb(x, y, (x * y) >> 8));
    doc.tag(21, [&] {
        BitWriter w;
        w.u16(4);
        // This tag carries a complete JPEG, so no separate tables tag is needed.
        w.bytes(jpegBytes(photo, 85));
        return w.data();
    }());
    ShapeWriter pic(3);
    pic.rect(0, 0, 256 * T, 256 * T, pic.bitmap(0x41, 4, T, 0, 0));
    doc.tag(32, pic.body(5, QRect(0, 0, 256 * T, 256 * T)));

    // Depth sets the stacking: shapes at the bottom, text above them, the photo on top.
    doc.place(1, 3);
    doc.place(2, 2);
    doc.place(3, 5, 60 * T, 400 * T);
    return doc.finish(Compression::Zlib);
}

QByteArray wideStrokes(int widthTwips, int segments, int stepPx, int amplitudePx) {
    SwfWriter doc(8, W, H);
    ShapeWriter s(3);
    const int line = s.line(widthTwips, QColor(200, 30, 30));
    std::vector<std::pair<int, int>> pts;
    // One point more than there are segments. With a step of 10 and an amplitude of 50 the points
    // are (100, 300), (110, 350), (120, 300), and so on, and may run past the frame.
    for (int i = 0; i <= segments; ++i) pts.push_back({(100 + i * stepPx) * T, (300 + (i % 2 ? amplitudePx : 0)) * T});
    s.polyline(pts, line);
    doc.tag(32, s.body(1, QRect(0, 0, W * T, H * T)));
    doc.place(1, 1);
    return doc.finish();
}

QByteArray editBoxes(int boxes, int fontTwips, int chars) {
    SwfWriter doc(8, W, H);
    const QByteArray text(chars, 'W');
    for (int i = 0; i < boxes; ++i) {
        BitWriter e;
        // The same number serves as id and depth, so each box is a separate character stacked
        // above the one before.
        e.u16(i + 1);
        e.rect(0, W * T, 0, H * T);
        e.u8(0x80 | 0x20 | 0x04 | 0x01);  // text, multiline, colour, font
        e.u8(0);
        e.u16(1000);  // a font nobody defined: the field is drawn in the default font
        e.u16(fontTwips);
        e.rgba(QColor(0, 0, 0, 255));
        e.string("v");
        e.string(text);
        doc.tag(37, e.data());
        doc.place(i + 1, i + 1);
    }
    return doc.finish(Compression::Zlib);
}

QByteArray tallFillEdges(int edges) {
    SwfWriter doc(8, W, H);
    ShapeWriter s(3);
    std::vector<std::pair<int, int>> pts;
    // Multiplying before dividing spreads the points over the full width even with more edges than
    // pixels. For 4 edges x is 0, 320, 640, 960, and polygon() adds the fourth edge back to the
    // start. There must be at least one edge.
    for (int i = 0; i < edges; ++i) pts.push_back({(i * W / edges) * T, (i % 2 ? H : 0) * T});
    s.polygon(pts, 0, s.solid(QColor(30, 30, 200)));
    doc.tag(32, s.body(1, QRect(0, 0, W * T, H * T)));
    doc.place(1, 1);
    return doc.finish(Compression::Zlib);
}

QByteArray bitmaps(int count, int side) {
    SwfWriter doc(8, W, H);
    for (int i = 0; i < count; ++i) {
        // Bitmaps and shapes share one id space, so bitmaps start at 100; a count up to 99 keeps
        // the ranges apart. Each bitmap gets its own id although the pixels are equal.
        doc.tag(36, zeroBitmap(100 + i, side));
        doc.tag(32, bitmapRect(i + 1, 100 + i, side));
        doc.place(i + 1, i + 1);
    }
    return doc.finish(Compression::Zlib);
}

QByteArray colourTransformedCopies(int side, int copies) {
    SwfWriter doc(8, W, H);
    doc.tag(36, zeroBitmap(100, side));
    doc.tag(32, bitmapRect(1, 100, side));
    for (int i = 0; i < copies; ++i) {
        // 256 leaves the channels unscaled, and the differing red offset makes each transform
        // distinct, so one transformed image can't serve for two copies.
        const int mult[4] = {256, 256, 256, 256}, add[4] = {i + 1, 0, 0, 0};
        doc.placeWithCx(i + 1, 1, mult, add);
    }
    return doc.finish(Compression::Zlib);
}

}  // namespace qv::swf::test
