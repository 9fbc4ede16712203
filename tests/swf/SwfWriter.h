#pragma once
// A small SWF writer for test documents: bit-packed records, shapes and tags, written so that
// every expected pixel follows from the numbers given here.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace qv::swf::test {

class BitWriter {
public:
    void ub(uint32_t v, int n);
    void sb(int32_t v, int n) { ub(uint32_t(v), n); }
    void align();
    void u8(int v) {
        align();
        bytes_.append(char(v));
    }
    void u16(int v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(uint32_t v) {
        u16(int(v & 0xFFFF));
        u16(int(v >> 16));
    }
    void bytes(const QByteArray& b) {
        align();
        bytes_.append(b);
    }
    void string(const QByteArray& s) {
        bytes(s);
        u8(0);
    }
    void rgb(const QColor& c) {
        u8(c.red());
        u8(c.green());
        u8(c.blue());
    }
    void rgba(const QColor& c) {
        rgb(c);
        u8(c.alpha());
    }
    // Rectangle in twips.
    void rect(int xmin, int xmax, int ymin, int ymax);
    // a, b, c, d as in x' = a x + c y + tx, y' = b x + d y + ty; translation in twips.
    void matrix(double a = 1, double b = 0, double c = 0, double d = 1, int tx = 0, int ty = 0);
    // Multiply terms in 1/256, add terms in 0..255 units; alpha terms only when withAlpha.
    void cxform(bool withAlpha, const int mult[4], const int add[4]);
    const QByteArray& data() {
        align();
        return bytes_;
    }

    static int sbits(int64_t v);
    static int ubits(uint64_t v);

private:
    QByteArray bytes_;
    uint32_t acc_ = 0;
    int used_ = 0;
};

struct Stop {
    int ratio;
    QColor color;
};

// Builds a DefineShape body: style arrays, then records.
class ShapeWriter {
public:
    explicit ShapeWriter(int version) : version_(version) {}

    int solid(const QColor& c);
    // type 0x10 linear, 0x12 radial, 0x13 focal; the matrix maps the gradient square
    // (-16384..16384 twips) onto the shape. spread 0 pad, 1 reflect, 2 repeat.
    int gradient(int type, const std::vector<Stop>& stops, double scale, int tx, int ty, int spread = 0,
                 double focal = 0);
    // type 0x40..0x43; the matrix scales bitmap pixels to twips.
    int bitmap(int type, int bitmapId, double scale, int tx, int ty);
    int line(int widthTwips, const QColor& c);

    // A closed rectangle (twips) with fill1 and an optional line style.
    void rect(int x, int y, int w, int h, int fill1, int line = 0);
    // A closed polygon through the given points (twips).
    void polygon(const std::vector<std::pair<int, int>>& pts, int fill0, int fill1, int line = 0);
    // A circle made of eight quadratic curves.
    void circle(int cx, int cy, int r, int fill1);
    // An open polyline drawn with a line style only.
    void polyline(const std::vector<std::pair<int, int>>& pts, int line);

    // The whole tag body: id, bounds, (edge bounds and flags for version 4), styles, records.
    QByteArray body(int id, const QRect& boundsTwips, bool windingRule = false);
    // A glyph for DefineFont: records only, fill style 1 is the glyph.
    QByteArray glyph();

private:
    void styleChange(bool move, int x, int y, int fill0, int fill1, int line, bool f0, bool f1, bool l);
    void lineTo(int x, int y);
    void curveTo(int cx, int cy, int ax, int ay);
    void writeFill(BitWriter& w, const QByteArray& fill);

    int version_;
    std::vector<QByteArray> fills_;
    std::vector<QByteArray> lines_;
    struct Record {
        enum { Style, Line, Curve } kind;
        bool move;
        int a, b, c, d;
        int fill0, fill1, line;
        bool f0, f1, l;
    };
    std::vector<Record> records_;
    int x_ = 0, y_ = 0;
};

enum class Compression { None, Zlib, Lzma };

class SwfWriter {
public:
    SwfWriter(int version, int widthPx, int heightPx);

    void tag(int code, const QByteArray& body);
    void background(const QColor& c);
    // PlaceObject2 of a new character; the matrix is a plain scale/translate in twips.
    void place(int depth, int id, int tx = 0, int ty = 0, double scale = 1, int clipDepth = 0);
    void placeWithCx(int depth, int id, const int mult[4], const int add[4]);
    void showFrame() { tag(1, QByteArray()); }
    QByteArray finish(Compression c = Compression::None);

    static QByteArray placeBody(int depth, int id, int tx, int ty, double scale, int clipDepth);
    static QByteArray spriteBody(int id, const std::vector<std::pair<int, QByteArray>>& tags);
    static QByteArray tagBytes(int code, const QByteArray& body);

private:
    int version_;
    int width_, height_;
    QByteArray tags_;
};

// Tag bodies for bitmaps.
QByteArray losslessBody(int id, int version, const QImage& image);     // format 5
QByteArray colormappedBody(int id, int version, const QImage& image);  // format 3, up to 256 colours
QByteArray jpegBytes(const QImage& image, int quality = 95);
// A JPEG split into its shared tables (for JPEGTables) and the abbreviated image (for DefineBits).
std::pair<QByteArray, QByteArray> splitJpeg(const QByteArray& jpeg);
QByteArray zlib(const QByteArray& data);

}  // namespace qv::swf::test
