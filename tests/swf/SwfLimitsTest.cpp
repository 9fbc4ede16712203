// Hostile, truncated and malformed documents end in a clear "cannot render" and never crash.

#include "SwfWriter.h"
#include "TestDocuments.h"
#include "qv/swf/Picture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace qv::swf::test;

namespace {

// Twips per pixel: SWF coordinates count twentieths of a pixel.
constexpr int T = 20;

::testing::AssertionResult refused(const QByteArray& doc, const char* reason, const qv::swf::Limits& limits = {}) {
    const auto r = qv::swf::load(doc, limits);
    if (r.picture) return ::testing::AssertionFailure() << "the document was accepted";
    // Both the prefix and the reason are checked, so a document refused on other grounds than the
    // test intends still fails it.
    if (!r.error.startsWith(QStringLiteral("cannot render: ")) || !r.error.contains(QLatin1String(reason)))
        return ::testing::AssertionFailure() << "error \"" << r.error.toStdString() << "\" does not say " << reason;
    return ::testing::AssertionSuccess();
}

// Everything the reader handles, in one document.
QByteArray richDocument(Compression c = Compression::None) {
    // Ids tie the records together, and each is defined before its first use: bitmaps 5 and 6 fill
    // shape 1, font 2 serves text 3, and sprite 4 places shape 1 and text 3. The main timeline
    // then places 1, 4 and 3, and 4 once more with a colour transform.
    SwfWriter doc(10, 80, 60);
    doc.background(QColor(10, 20, 30));
    QImage bmp(3, 2, QImage::Format_ARGB32);
    bmp.fill(qRgba(200, 10, 10, 200));
    doc.tag(36, losslessBody(5, 2, bmp));
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::green);
    BitWriter jpeg;
    jpeg.u16(6);
    jpeg.bytes(jpegBytes(photo));
    doc.tag(21, jpeg.data());
    ShapeWriter s(4);
    const int g = s.gradient(0x13, {{0, Qt::red}, {128, Qt::blue}, {255, Qt::green}}, 0.05, 400, 400, 1, -0.3);
    s.rect(0, 0, 40 * T, 30 * T, g, s.line(2 * T, Qt::black));
    s.circle(60 * T, 40 * T, 10 * T, s.bitmap(0x40, 5, T, 0, 0));
    s.rect(5 * T, 35 * T, 10 * T, 10 * T, s.bitmap(0x41, 6, T, 5 * T, 35 * T));
    doc.tag(83, s.body(1, QRect(0, 0, 1600, 1200)));
    ShapeWriter glyph(1);
    glyph.rect(0, -1024, 512, 1024, 1);
    BitWriter font;
    font.u16(2);
    // The offset table has one two-byte entry, so the first glyph starts at offset 2. That offset
    // also tells the glyph count: 2 / 2 = 1.
    font.u16(2);
    font.bytes(glyph.glyph());
    doc.tag(10, font.data());
    BitWriter text;
    text.u16(3);
    text.rect(0, 1000, 0, 1000);
    text.matrix();
    // Bit widths for the glyph entries below: 1 bit for the index and 8 for the advance. A signed
    // 8-bit field reaches 127, so the advance of 120 fits; three entries take 27 bits.
    text.u8(1);
    text.u8(8);
    text.u8(0x8F);
    text.u16(2);
    text.rgb(Qt::white);
    text.u16(100);
    text.u16(400);
    text.u16(200);
    text.u8(3);
    for (int i = 0; i < 3; ++i) {
        text.ub(0, 1);
        text.sb(120, 8);
    }
    text.u8(0);
    doc.tag(11, text.data());
    doc.tag(39, SwfWriter::spriteBody(
                    4, {{26, SwfWriter::placeBody(1, 1, 0, 0, 0.5, 0)}, {26, SwfWriter::placeBody(2, 3, 0, 0, 1, 0)}}));
    doc.place(1, 1);
    doc.place(2, 4, 30 * T, 10 * T, 1, 3);
    doc.place(3, 3);
    // A multiplier of 256 leaves a channel unchanged and 128 halves it; the added values are then
    // applied on top.
    const int mult[4] = {256, 128, 256, 200}, add[4] = {0, 40, -20, 0};
    doc.placeWithCx(4, 4, mult, add);
    return doc.finish(c);
}

TEST(SwfLimits, NotADocument) {
    // The sizes are given explicitly because a byte array built from a plain literal would end at
    // its first zero byte. In the case with the short frame rectangle, 0x78 begins with the bits
    // 01111, which announce four fields of 15 bits: 5 + 60 = 65 bits, where one byte is there. The
    // last case names just the common prefix, so any refusal passes it.
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {QByteArray(), "truncated"},
        {QByteArray("FWS"), "truncated"},
        {QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13), "malformed"},
        {QByteArray("FWS\x0a\x04\x00\x00\x00", 8), "malformed"},      // length below the header
        {QByteArray("FWS\x0a\x10\x00\x00\x00\x00", 9), "malformed"},  // an empty frame
        {QByteArray("FWS\x0a\x40\x00\x00\x00\x78", 9), "truncated"},  // the frame rectangle cut short
        {QByteArray("CWS\x0a\x40\x00\x00\x00garbage-not-zlib", 24), "malformed"},
        {QByteArray("ZWS\x0a\x40\x00\x00\x00\x05\x00\x00\x00\x5d\x00\x00\x10\x00\xff\xff\xff\xff\xff", 22),
         "cannot render"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_TRUE(refused(c.bytes, c.reason));
    }
}

TEST(SwfLimits, EveryTruncationOfARealDocumentEndsCleanly) {
    for (Compression c : {Compression::None, Compression::Zlib, Compression::Lzma}) {
        // The same content in each of the three compressions; the whole document has to load
        // first, or the refusals below would prove nothing.
        const QByteArray doc = richDocument(c);
        const auto full = qv::swf::load(doc);
        ASSERT_TRUE(full.picture) << full.error.toStdString();
        // One image serves all the cuts, since nothing compares its pixels: painting is there to
        // show that a picture accepted from a partial document can also be drawn.
        QImage img(80, 60, QImage::Format_ARGB32_Premultiplied);
        int refusedCount = 0;
        for (qsizetype n = 0; n < doc.size(); ++n) {
            const auto r = qv::swf::load(doc.left(n));
            if (!r.picture) {
                ++refusedCount;
                EXPECT_TRUE(r.error.startsWith(QStringLiteral("cannot render: "))) << r.error.toStdString();
                continue;
            }
            QPainter p(&img);
            r.picture->paint(&p, QRectF(0, 0, 80, 60));
        }
        // A cut inside a tag is always refused; only cuts that happen to fall between tags of
        // a plain document may still give a (partial) first frame.
        EXPECT_GT(refusedCount, doc.size() * 9 / 10);
    }
}

TEST(SwfLimits, DocumentsOverALimitAreRefused) {
    // A sprite chain: each sprite places the one before it at `copies` depths.
    auto spriteChain = [](int levels, int copies) {
        SwfWriter doc(8, 10, 10);
        ShapeWriter s(1);
        s.rect(0, 0, T, T, s.solid(Qt::red));
        doc.tag(2, s.body(1, QRect(0, 0, T, T)));
        // The shape has id 1 and the sprite of step i has id i + 2, placing id i + 1, so the last
        // sprite is levels + 1. The file grows by one sprite per level while the drawn shapes
        // multiply: 2 copies over 12 levels give 4096.
        for (int i = 0; i < levels; ++i) {
            std::vector<std::pair<int, QByteArray>> tags;
            for (int k = 0; k < copies; ++k) tags.push_back({26, SwfWriter::placeBody(k + 1, i + 1, k, 0, 1, 0)});
            doc.tag(39, SwfWriter::spriteBody(i + 2, tags));
        }
        doc.place(1, levels + 1);
        return doc.finish();
    };
    auto manyEdges = [](int edges) {
        SwfWriter doc(8, 10, 10);
        ShapeWriter s(1);
        std::vector<std::pair<int, int>> pts;
        // A zigzag between x = 0 and x = 100 that moves down 3 twips per point, so no two
        // neighbouring points coincide.
        for (int i = 0; i < edges; ++i) pts.push_back({i % 2 ? 100 : 0, i * 3});
        s.polygon(pts, 0, s.solid(Qt::red));
        doc.tag(2, s.body(1, QRect(0, 0, 200, 200)));
        doc.place(1, 1);
        return doc.finish();
    };
    auto bigLossless = [] {
        BitWriter w;
        w.u16(1);
        w.u8(5);
        w.u16(10000);
        w.u16(10000);
        // Far fewer bytes than 10000 x 10000 pixels need. The test expects the complaint about
        // size, so the dimensions have to be judged before the pixel data is found short.
        w.bytes(zlib(QByteArray(1000, '\0')));
        SwfWriter doc(8, 10, 10);
        doc.tag(36, w.data());
        return doc.finish();
    };
    auto bigJpeg = [] {
        // A real JPEG whose frame header claims 30000 x 30000 pixels.
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QByteArray jpeg = jpegBytes(img);
        const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
        EXPECT_GT(sof, 0);
        // After the marker (2 bytes), the segment length (2) and the precision (1) come height and
        // width, each with its high byte first: 0x7530 is 30000.
        jpeg[sof + 5] = char(0x75);
        jpeg[sof + 6] = char(0x30);
        jpeg[sof + 7] = char(0x75);
        jpeg[sof + 8] = char(0x30);
        BitWriter w;
        w.u16(1);
        w.bytes(jpeg);
        SwfWriter doc(8, 10, 10);
        doc.tag(21, w.data());
        return doc.finish();
    };
    auto zlibBomb = [] {
        // 8 MiB of a tag nobody draws, squeezed into a few kilobytes.
        SwfWriter doc(8, 10, 10);
        doc.tag(77, QByteArray(8 << 20, 'x'));
        return doc.finish(Compression::Zlib);
    };
    auto lyingLength = [] {
        QByteArray doc = SwfWriter(8, 10, 10).finish(Compression::Zlib);
        // Bytes 4 to 7 hold the length, low byte first, and stay uncompressed, so this changes the
        // claim and not the zlib data. With 0x7F on top the claim is at least 2,130,706,432 bytes.
        doc[7] = char(0x7F);  // claims almost 2 GiB once decompressed
        return doc;
    };

    qv::swf::Limits small;
    small.maxDecompressedBytes = 1 << 20;
    small.maxShapeRecords = 50;
    small.maxPathPoints = 50;
    small.maxShapes = 3;
    qv::swf::Limits points = small;
    // Raised so that a shape of 100 edges gets past the record limit and meets the limit on path
    // points, which stays at 50.
    points.maxShapeRecords = 1000;
    qv::swf::Limits drawn;
    // Four corners drawn 4096 times make 16,384 points, below this limit but above the 10,000 used
    // for the refusal of the same chain.
    drawn.maxDrawnPoints = 100'000;

    EXPECT_TRUE(refused(lyingLength(), "size limit"));
    EXPECT_TRUE(refused(zlibBomb(), "size limit", small));
    EXPECT_TRUE(refused(bigLossless(), "bitmap is too large"));
    EXPECT_TRUE(refused(bigJpeg(), "bitmap is too large"));
    EXPECT_TRUE(refused(manyEdges(100), "shape records", small));
    EXPECT_TRUE(refused(manyEdges(100), "path points", points));
    EXPECT_TRUE(refused(spriteChain(40, 1), "nest"));
    // A chain of 30 loads below, so depth is not what stops these 25 levels; it is the doubling,
    // which reaches 2^25 = 33,554,432 shapes.
    EXPECT_TRUE(refused(spriteChain(25, 2), "drawing operations"));
    // A shape of few points drawn 2^12 times through sprites.
    EXPECT_TRUE(refused(spriteChain(12, 2), "points to draw", [] {
        qv::swf::Limits l;
        l.maxDrawnPoints = 10'000;
        return l;
    }()));
    EXPECT_TRUE(qv::swf::load(spriteChain(12, 2), drawn).picture);
    EXPECT_TRUE(refused(richDocument(), "shapes", [] {
        qv::swf::Limits l;
        l.maxShapes = 0;
        return l;
    }()));
    // Under the same limits, smaller documents of each kind are fine.
    EXPECT_TRUE(qv::swf::load(manyEdges(20), small).picture);
    // Together with the refusal of 40 levels, this places the default nesting limit between the
    // two.
    EXPECT_TRUE(qv::swf::load(spriteChain(30, 1)).picture);
    EXPECT_TRUE(qv::swf::load(spriteChain(10, 2)).picture);
}

TEST(SwfLimits, DocumentsCostlyToPaintAreRefusedAtLoad) {
    // Each of these took seconds to paint at 1280x720 though it holds few points.
    const struct {
        const char* name;
        QByteArray doc;
    } hostile[] = {
        {"a pen 3276 pixels wide along a hundred one-pixel steps", wideStrokes(65535, 100, 1, 1)},
        {"a thousand edit boxes in a 200-pixel font", editBoxes(1000, 4000)},
        {"a thousand edit boxes in the largest font", editBoxes(1000, 65535)},
        {"a hundred edit boxes of long text", editBoxes(100, 400, 20000)},
        {"a fill of a thousand edges each as tall as the frame", tallFillEdges(1000)},
        {"a fill of three hundred edges each as tall as the frame", tallFillEdges(300)},
    };
    // Pen widths and font heights are in twips: 65535 / 20 is about 3276 pixels and 4000 / 20 is
    // 200. The refusal has to come from load() itself, as nothing is painted here.
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(refused(c.doc, "cost too much to paint"));
    }
    // Slides as converters write them, and lesser documents of the same kinds, still load.
    const struct {
        const char* name;
        QByteArray doc;
    } fine[] = {
        {"a slide of text, shapes and a photo", sampleSlide()},
        {"a 2-pixel pen across the frame", wideStrokes(40, 40, 28, 400)},
        {"a thousand edit boxes in a 24-pixel font", editBoxes(1000, 480)},
        {"a fill of forty tall edges", tallFillEdges(40)},
    };
    // These guard the other side of the budget: 40 tall edges must load while 300 are refused, so
    // a change to the cost estimate has to keep both lists true.
    for (const auto& c : fine) {
        SCOPED_TRACE(c.name);
        const auto r = qv::swf::load(c.doc);
        EXPECT_TRUE(r.picture) << r.error.toStdString();
    }
    // The budget is a limit like the others.
    qv::swf::Limits generous;
    // The document of 300 edges refused above loads once the budget is raised, which shows that
    // its cost was the sole obstacle.
    generous.maxPaintCost = 1e12;
    EXPECT_TRUE(qv::swf::load(tallFillEdges(300), generous).picture);
}

TEST(SwfLimits, BitmapMemoryCountsTransformedCopies) {
    // The first two would take 256 MiB and 80 MiB of pixels.
    EXPECT_TRUE(refused(bitmaps(4, 4096), "too many bitmap pixels"));
    // One bitmap of 2048 x 2048 at 4 bytes a pixel is 16 MiB, and the original with four
    // transformed copies makes five of them, 80 MiB.
    EXPECT_TRUE(refused(colourTransformedCopies(2048, 4), "too many bitmap pixels"));
    // Under the budget: three originals, or one with two transformed copies.
    EXPECT_TRUE(qv::swf::load(bitmaps(3, 2048)).picture);
    // Three times 16 MiB, as in the line before: 48 MiB has to fit, so the default budget lies
    // between 48 and 80 MiB.
    EXPECT_TRUE(qv::swf::load(colourTransformedCopies(2048, 2)).picture);
}

TEST(SwfLimits, MalformedRecordsAreRefused) {
    auto withTag = [](int code, const QByteArray& body) {
        SwfWriter doc(8, 10, 10);
        doc.tag(code, body);
        return doc.finish();
    };
    BitWriter badFill;
    badFill.u16(1);
    badFill.rect(0, 20, 0, 20);
    badFill.u8(1);
    badFill.u8(0x77);  // no such fill style
    BitWriter badFormat;
    badFormat.u16(1);
    badFormat.u8(9);
    badFormat.u16(1);
    badFormat.u16(1);
    BitWriter shortPixels;
    shortPixels.u16(1);
    shortPixels.u8(5);
    shortPixels.u16(4);
    shortPixels.u16(4);
    // 4 x 4 pixels of 4 bytes each; the zlib stream itself is intact, so the shortage shows after
    // decompression.
    shortPixels.bytes(zlib(QByteArray(10, '\0')));  // 64 bytes needed
    BitWriter badAlphaOffset;
    badAlphaOffset.u16(1);
    // The offset to the alpha data, far beyond the 10 bytes that follow.
    badAlphaOffset.u32(5000);
    badAlphaOffset.bytes(QByteArray(10, '\xFF'));
    BitWriter badGlyphs;
    badGlyphs.u16(1);
    // Two entries of two bytes, so the first glyph would start at 4.
    badGlyphs.u16(4);
    badGlyphs.u16(900);  // second glyph beyond the tag
    badGlyphs.u8(0x10);
    BitWriter notImage;
    notImage.u16(1);
    notImage.bytes("this is not a picture");
    BitWriter farEdge;
    {
        // Edges that walk out past any real coordinate, 60000 twips at a time.
        ShapeWriter s(1);
        std::vector<std::pair<int, int>> pts;
        // A step of 60000 still fits the 17 signed bits an edge record can hold (up to 65535), so
        // the single edges are valid and it is their sum that leaves the range: 5999 * 60000 =
        // 359,940,000 twips.
        for (int i = 0; i < 6000; ++i) pts.push_back({i * 60000, (i % 2) * 20});
        s.polygon(pts, 0, s.solid(Qt::red));
        farEdge.bytes(s.body(1, QRect(0, 0, 20, 20)));
    }
    // A last tag whose long-form length (1000) runs past the end of the document.
    QByteArray longTag = withTag(9, QByteArray(3, '\0'));
    longTag.chop(4);
    // The header 0x00BF is tag 2 with the length bits at 63, which announces a 32-bit length:
    // 0x3E8 = 1000, with three bytes behind it. The literal is split because "abc" would otherwise
    // be read as more digits of the last \x escape.
    longTag.append(
        QByteArray("\xBF\x00\xE8\x03\x00\x00"
                   "abc",
                   9));
    // Writes the new size into the header, low byte first, so that the document's own length
    // agrees with its bytes and the tag's length is what gets refused.
    for (int i = 0; i < 4; ++i) longTag[4 + i] = char((longTag.size() >> (8 * i)) & 0xFF);

    const struct {
        const char* name;
        QByteArray doc;
        const char* reason;
    } cases[] = {
        {"unknown fill style", withTag(2, badFill.data()), "fill style"},
        {"unknown bitmap format", withTag(20, badFormat.data()), "format"},
        {"lossless pixels cut short", withTag(20, shortPixels.data()), "cut short"},
        {"alpha offset past the tag", withTag(35, badAlphaOffset.data()), "offset"},
        {"glyph offset past the tag", withTag(10, badGlyphs.data()), "malformed"},
        {"bitmap bytes that are no image", withTag(21, notImage.data()), "malformed"},
        {"coordinates out of range", withTag(2, farEdge.data()), "out of range"},
        {"tag longer than the document", longTag, "past the end of the document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The default limits apply, so these small documents have to fail on the record named in
        // the case.
        EXPECT_TRUE(refused(c.doc, c.reason));
    }
}

}  // namespace
