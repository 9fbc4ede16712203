/*
 * Turns drawing calls and images into the bytes of a SWF file. BitWriter packs fields into bytes;
 * ShapeWriter queues styles and edge records and serialises them only in body() or glyph();
 * SwfWriter wraps finished bodies as tags, keeps them in call order and puts the file header in
 * front in finish(). Styles have to be registered before drawing, because registering returns the
 * index that the drawing calls take. Shape and placement coordinates are in twips, 20 to a pixel,
 * while the frame size is given in pixels. Encoder failures are thrown as std::runtime_error.
 */
#include "SwfWriter.h"

#include <QBuffer>

#include <lzma.h>
#include <zlib.h>

#include <cmath>
#include <stdexcept>

namespace qv::swf::test {

// Writes the low n bits of v, highest first, so ub(5, 3) emits 1, 0, 1. Higher bits are dropped,
// which is what lets sb() pass a negative number as two's complement. With n = 0 nothing is
// written; n must not exceed 32.
void BitWriter::ub(uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) {
        acc_ = (acc_ << 1) | ((v >> i) & 1u);
        if (++used_ == 8) {
            bytes_.append(char(acc_ & 0xFF));
            acc_ = 0;
            used_ = 0;
        }
    }
}

// Pads with zero bits up to the next byte boundary and does nothing when already on one, so
// repeated calls are harmless.
void BitWriter::align() {
    if (used_ > 0) ub(0, 8 - used_);
}

// Smallest two's complement width that holds v, sign bit included: 0 and -1 need 1 bit, 640 needs
// 11, because 10 bits end at 511.
int BitWriter::sbits(int64_t v) {
    int n = 1;
    while (v < -(int64_t(1) << (n - 1)) || v >= (int64_t(1) << (n - 1))) ++n;
    return n;
}

// Width of an unsigned value, with 0 needing no bits: 3 gives 2, 4 gives 3. The n < 64 test comes
// first because shifting a 64-bit value by 64 is undefined.
int BitWriter::ubits(uint64_t v) {
    int n = 0;
    while (n < 64 && (v >> n) != 0) ++n;
    return n;
}

void BitWriter::rect(int xmin, int xmax, int ymin, int ymax) {
    align();
    // All four values share the width of the widest one, stored in 5 bits. For 0, 1280, 0, 960
    // that is 12 bits each, so 5 + 48 = 53 bits, padded to 7 bytes.
    int n = 1;
    for (int v : {xmin, xmax, ymin, ymax}) n = std::max(n, sbits(v));
    ub(uint32_t(n), 5);
    sb(xmin, n);
    sb(xmax, n);
    sb(ymin, n);
    sb(ymax, n);
    align();
}

void BitWriter::matrix(double a, double b, double c, double d, int tx, int ty) {
    align();
    // Scale and skew are stored as 16.16 fixed point, so 1.0 becomes 65536 and 0.5 becomes 32768.
    auto fx = [](double v) { return int32_t(std::lround(v * 65536)); };
    // Each optional part starts with a presence bit. An identity matrix therefore takes two zero
    // bits and a 5-bit zero width, which fits in one byte.
    if (a != 1 || d != 1) {
        ub(1, 1);
        const int n = std::max(sbits(fx(a)), sbits(fx(d)));
        ub(uint32_t(n), 5);
        sb(fx(a), n);
        sb(fx(d), n);
    } else {
        ub(0, 1);
    }
    if (b != 0 || c != 0) {
        ub(1, 1);
        const int n = std::max(sbits(fx(b)), sbits(fx(c)));
        ub(uint32_t(n), 5);
        sb(fx(b), n);
        sb(fx(c), n);
    } else {
        ub(0, 1);
    }
    // Unlike scale and skew, translation has no presence bit; a width of 0 stands for no
    // translation.
    const int n = (tx == 0 && ty == 0) ? 0 : std::max(sbits(tx), sbits(ty));
    ub(uint32_t(n), 5);
    if (n) {
        sb(tx, n);
        sb(ty, n);
    }
    align();
}

void BitWriter::cxform(bool withAlpha, const int mult[4], const int add[4]) {
    align();
    const int channels = withAlpha ? 4 : 3;
    int n = 1;
    // One width serves the multiply and add terms alike, and its field has only 4 bits, so each
    // term must lie in -16384..16383. A multiply term of 256 (unchanged) needs 10 bits.
    for (int i = 0; i < channels; ++i) n = std::max({n, sbits(mult[i]), sbits(add[i])});
    ub(1, 1);  // add terms
    ub(1, 1);  // multiply terms
    ub(uint32_t(n), 4);
    // The multiply terms go first, although the add flag precedes the multiply flag.
    for (int i = 0; i < channels; ++i) sb(mult[i], n);
    for (int i = 0; i < channels; ++i) sb(add[i], n);
    align();
}

// --- shapes ---

int ShapeWriter::solid(const QColor& c) {
    BitWriter w;
    w.u8(0x00);
    // Alpha is stored only from shape version 3 on; earlier versions lose it.
    version_ >= 3 ? w.rgba(c) : w.rgb(c);
    fills_.push_back(w.data());
    // The size after the push is a 1-based index, because index 0 means "no style" in the records.
    return int(fills_.size());
}

int ShapeWriter::gradient(int type, const std::vector<Stop>& stops, double scale, int tx, int ty, int spread,
                          double focal) {
    BitWriter w;
    w.u8(type);
    w.matrix(scale, 0, 0, scale, tx, ty);
    // The spread mode takes the top two bits and the stop count the low four, so at most 15 stops
    // fit.
    w.u8((spread << 6) | int(stops.size()));
    for (const Stop& s : stops) {
        w.u8(s.ratio);
        version_ >= 3 ? w.rgba(s.color) : w.rgb(s.color);
    }
    // The focal point is 8.8 fixed point: 0.5 becomes 128. The mask keeps a negative value as
    // 16-bit two's complement.
    if (type == 0x13) w.u16(int(std::lround(focal * 256)) & 0xFFFF);
    fills_.push_back(w.data());
    return int(fills_.size());
}

int ShapeWriter::bitmap(int type, int bitmapId, double scale, int tx, int ty) {
    BitWriter w;
    w.u8(type);
    w.u16(bitmapId);
    w.matrix(scale, 0, 0, scale, tx, ty);
    fills_.push_back(w.data());
    return int(fills_.size());
}

int ShapeWriter::line(int widthTwips, const QColor& c) {
    BitWriter w;
    w.u16(widthTwips);
    if (version_ >= 4) {
        // Version 4 lines carry 16 flag bits between width and colour. Left at zero they give
        // round caps and joins and no fill style, which is why a plain RGBA colour follows.
        w.ub(0, 2);
        w.ub(0, 2);
        w.ub(0, 1);
        w.ub(0, 4);
        w.ub(0, 4);
        w.ub(0, 1);
        w.ub(0, 2);
        w.rgba(c);
    } else {
        version_ >= 3 ? w.rgba(c) : w.rgb(c);
    }
    lines_.push_back(w.data());
    return int(lines_.size());
}

void ShapeWriter::styleChange(bool move, int x, int y, int fill0, int fill1, int line, bool f0, bool f1, bool l) {
    records_.push_back({Record::Style, move, x, y, 0, 0, fill0, fill1, line, f0, f1, l});
    // The pen has to follow the move, because the next lineTo() or curveTo() stores its end point
    // relative to it.
    if (move) {
        x_ = x;
        y_ = y;
    }
}

void ShapeWriter::lineTo(int x, int y) {
    // Callers pass absolute points, but edges are stored as deltas: from (100, 50) to (140, 50) is
    // recorded as (40, 0).
    records_.push_back({Record::Line, false, x - x_, y - y_, 0, 0, 0, 0, 0, false, false, false});
    x_ = x;
    y_ = y;
}

void ShapeWriter::curveTo(int cx, int cy, int ax, int ay) {
    // The control point is relative to the pen, and the anchor is relative to the control point
    // rather than to the pen.
    records_.push_back({Record::Curve, false, cx - x_, cy - y_, ax - cx, ay - cy, 0, 0, 0, false, false, false});
    x_ = ax;
    y_ = ay;
}

void ShapeWriter::rect(int x, int y, int w, int h, int fill1, int line) {
    // The path runs right, down, left and up. With y growing downwards the interior is on its
    // right, the side that fill1 paints.
    styleChange(true, x, y, 0, fill1, line, true, true, true);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
}

void ShapeWriter::polygon(const std::vector<std::pair<int, int>>& pts, int fill0, int fill1, int line) {
    // The first point is read unconditionally, so pts must not be empty. The closing edge is added
    // below; callers don't repeat the first point.
    styleChange(true, pts[0].first, pts[0].second, fill0, fill1, line, true, true, true);
    for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].first, pts[i].second);
    lineTo(pts[0].first, pts[0].second);
}

void ShapeWriter::circle(int cx, int cy, int r, int fill1) {
    styleChange(true, cx + r, cy, 0, fill1, 0, true, true, true);
    for (int i = 0; i < 8; ++i) {
        const double a0 = i * M_PI / 4, a1 = (i + 1) * M_PI / 4;
        // The control point lies where the tangents at both ends of a 45 degree arc meet, at r /
        // cos(22.5 degrees). For r = 100 the first arc has its control at (100, 41) and ends at
        // (71, 71), relative to the centre. The last arc ends on the exact start point, so the
        // outline closes.
        const double am = (a0 + a1) / 2, rc = r / std::cos(M_PI / 8);
        curveTo(cx + int(std::lround(rc * std::cos(am))), cy + int(std::lround(rc * std::sin(am))),
                i == 7 ? cx + r : cx + int(std::lround(r * std::cos(a1))),
                i == 7 ? cy : cy + int(std::lround(r * std::sin(a1))));
    }
}

void ShapeWriter::polyline(const std::vector<std::pair<int, int>>& pts, int line) {
    styleChange(true, pts[0].first, pts[0].second, 0, 0, line, true, true, true);
    for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].first, pts[i].second);
}

QByteArray ShapeWriter::glyph() {
    BitWriter w;
    // A glyph has no style arrays, so the index widths are fixed: one bit tells filled from empty,
    // and lines have no bits at all.
    const int fillBits = 1, lineBits = 0;
    w.ub(fillBits, 4);
    w.ub(lineBits, 4);
    for (const Record& r : records_) {
        if (r.kind == Record::Style) {
            w.ub(0, 1);
            w.ub(0, 1);
            w.ub(0, 1);
            w.ub(r.f1, 1);
            w.ub(r.f0, 1);
            w.ub(r.move, 1);
            if (r.move) {
                const int n = std::max(BitWriter::sbits(r.a), BitWriter::sbits(r.b));
                w.ub(uint32_t(n), 5);
                w.sb(r.a, n);
                w.sb(r.b, n);
            }
            // Whatever fill index was drawn with collapses to 1, since a glyph knows only its
            // single fill.
            if (r.f0) w.ub(uint32_t(r.fill0 ? 1 : 0), fillBits);
            if (r.f1) w.ub(uint32_t(r.fill1 ? 1 : 0), fillBits);
        } else if (r.kind == Record::Line) {
            const int n = std::max({2, BitWriter::sbits(r.a), BitWriter::sbits(r.b)});
            w.ub(1, 1);
            w.ub(1, 1);
            w.ub(uint32_t(n - 2), 4);
            w.ub(1, 1);
            w.sb(r.a, n);
            w.sb(r.b, n);
        } else {
            const int n = std::max(
                {2, BitWriter::sbits(r.a), BitWriter::sbits(r.b), BitWriter::sbits(r.c), BitWriter::sbits(r.d)});
            w.ub(1, 1);
            w.ub(0, 1);
            w.ub(uint32_t(n - 2), 4);
            w.sb(r.a, n);
            w.sb(r.b, n);
            w.sb(r.c, n);
            w.sb(r.d, n);
        }
    }
    // A non-edge record with all its flags clear ends the shape. Queued style records can't be
    // mistaken for it, as the drawing methods set the move flag in theirs.
    w.ub(0, 6);
    return w.data();
}

QByteArray ShapeWriter::body(int id, const QRect& b, bool windingRule) {
    BitWriter w;
    w.u16(id);
    // QRect::right() is left + width - 1, so the far edges are computed from the size: QRect(0, 0,
    // 640, 480) is written with 640 and 480.
    w.rect(b.left(), b.left() + b.width(), b.top(), b.top() + b.height());
    if (version_ >= 4) {
        w.rect(b.left(), b.left() + b.width(), b.top(), b.top() + b.height());
        w.u8(windingRule ? 0x04 : 0);
    }
    // From version 2 on, a count of 255 or more is written as the marker 0xFF and then 16 bits;
    // version 1 has only the single byte.
    auto count = [&](size_t n) {
        if (n >= 0xFF && version_ >= 2) {
            w.u8(0xFF);
            w.u16(int(n));
        } else {
            w.u8(int(n));
        }
    };
    count(fills_.size());
    for (const auto& f : fills_) w.bytes(f);
    count(lines_.size());
    for (const auto& l : lines_) w.bytes(l);
    // Indices run from 0 to the number of styles, so the width must fit the count itself: three
    // fills need 2 bits, four need 3.
    const int fillBits = BitWriter::ubits(fills_.size());
    const int lineBits = BitWriter::ubits(lines_.size());
    w.ub(uint32_t(fillBits), 4);
    w.ub(uint32_t(lineBits), 4);
    for (const Record& r : records_) {
        if (r.kind == Record::Style) {
            w.ub(0, 1);
            w.ub(0, 1);
            w.ub(r.l, 1);
            w.ub(r.f1, 1);
            w.ub(r.f0, 1);
            w.ub(r.move, 1);
            if (r.move) {
                const int n = std::max(BitWriter::sbits(r.a), BitWriter::sbits(r.b));
                w.ub(uint32_t(n), 5);
                w.sb(r.a, n);
                w.sb(r.b, n);
            }
            if (r.f0) w.ub(uint32_t(r.fill0), fillBits);
            if (r.f1) w.ub(uint32_t(r.fill1), fillBits);
            if (r.l) w.ub(uint32_t(r.line), lineBits);
        } else if (r.kind == Record::Line) {
            // The field stores n - 2 in 4 bits, so n is at least 2 and at most 17, which limits a
            // delta to -65536..65535 twips.
            const int n = std::max({2, BitWriter::sbits(r.a), BitWriter::sbits(r.b)});
            w.ub(1, 1);
            w.ub(1, 1);
            w.ub(uint32_t(n - 2), 4);
            w.ub(1, 1);
            w.sb(r.a, n);
            w.sb(r.b, n);
        } else {
            const int n = std::max(
                {2, BitWriter::sbits(r.a), BitWriter::sbits(r.b), BitWriter::sbits(r.c), BitWriter::sbits(r.d)});
            w.ub(1, 1);
            w.ub(0, 1);
            w.ub(uint32_t(n - 2), 4);
            w.sb(r.a, n);
            w.sb(r.b, n);
            w.sb(r.c, n);
            w.sb(r.d, n);
        }
    }
    w.ub(0, 6);
    return w.data();
}

// --- document ---

SwfWriter::SwfWriter(int version, int widthPx, int heightPx) : version_(version), width_(widthPx), height_(heightPx) {}

QByteArray SwfWriter::tagBytes(int code, const QByteArray& body) {
    BitWriter w;
    // Code and length share 16 bits. The length 0x3F is reserved to announce a 32-bit length, so
    // bodies of 63 bytes or more take the long form. A 3-byte body with code 9 gives 9 * 64 + 3 =
    // 0x0243.
    if (body.size() < 0x3F) {
        w.u16((code << 6) | int(body.size()));
    } else {
        w.u16((code << 6) | 0x3F);
        w.u32(uint32_t(body.size()));
    }
    w.bytes(body);
    return w.data();
}

void SwfWriter::tag(int code, const QByteArray& body) { tags_.append(tagBytes(code, body)); }

void SwfWriter::background(const QColor& c) {
    BitWriter w;
    w.rgb(c);
    tag(9, w.data());
}

QByteArray SwfWriter::placeBody(int depth, int id, int tx, int ty, double scale, int clipDepth) {
    BitWriter w;
    w.u8(0x02 | 0x04 | (clipDepth ? 0x40 : 0));
    w.u16(depth);
    w.u16(id);
    w.matrix(scale, 0, 0, scale, tx, ty);
    // The clip depth comes last and only when its flag is set; a reader finds the fields by the
    // flags alone.
    if (clipDepth) w.u16(clipDepth);
    return w.data();
}

void SwfWriter::place(int depth, int id, int tx, int ty, double scale, int clipDepth) {
    tag(26, placeBody(depth, id, tx, ty, scale, clipDepth));
}

void SwfWriter::placeWithCx(int depth, int id, const int mult[4], const int add[4]) {
    BitWriter w;
    w.u8(0x02 | 0x04 | 0x08);
    w.u16(depth);
    w.u16(id);
    w.matrix();
    w.cxform(true, mult, add);
    tag(26, w.data());
}

QByteArray SwfWriter::spriteBody(int id, const std::vector<std::pair<int, QByteArray>>& tags) {
    BitWriter w;
    w.u16(id);
    // The sprite declares one frame, so it gets its own ShowFrame and End tags after the nested
    // ones.
    w.u16(1);
    for (const auto& [code, body] : tags) w.bytes(tagBytes(code, body));
    w.bytes(tagBytes(1, QByteArray()));
    w.bytes(tagBytes(0, QByteArray()));
    return w.data();
}

QByteArray zlib(const QByteArray& data) {
    // compressBound() gives the worst-case size, so the buffer can't be too small. compress2()
    // then replaces len with the size used, to which the result is cut.
    uLongf len = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(len), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), 9) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(qsizetype(len));
    return out;
}

static QByteArray lzmaAlone(const QByteArray& data) {
    lzma_options_lzma opt;
    lzma_lzma_preset(&opt, 6);
    lzma_stream s = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&s, &opt) != LZMA_OK) throw std::runtime_error("lzma encoder");
    QByteArray out(data.size() + 1024, '\0');
    s.next_in = reinterpret_cast<const uint8_t*>(data.constData());
    s.avail_in = size_t(data.size());
    s.next_out = reinterpret_cast<uint8_t*>(out.data());
    s.avail_out = size_t(out.size());
    lzma_ret rc;
    do {
        // All input is already supplied, hence LZMA_FINISH from the first call. If the output
        // space runs out, the loop ends with an error code and the check below throws.
        rc = lzma_code(&s, LZMA_FINISH);
    } while (rc == LZMA_OK);
    if (rc != LZMA_STREAM_END) throw std::runtime_error("lzma encode failed");
    out.resize(qsizetype(size_t(out.size()) - s.avail_out));
    lzma_end(&s);
    return out;
}

QByteArray SwfWriter::finish(Compression c) {
    BitWriter body;
    body.rect(0, width_ * 20, 0, height_ * 20);
    body.u16(24 << 8);  // 24 frames a second
    body.u16(1);
    body.bytes(tags_);
    // Closes the single declared frame and then the file. tags_ itself is left unchanged, so
    // finish() can be called again with another compression.
    body.bytes(tagBytes(1, QByteArray()));
    body.bytes(tagBytes(0, QByteArray()));
    const QByteArray raw = body.data();

    BitWriter out;
    out.bytes(c == Compression::None ? "FWS" : c == Compression::Zlib ? "CWS" : "ZWS");
    out.u8(version_);
    // The length is that of the uncompressed file including these 8 header bytes, whichever
    // compression is used.
    out.u32(uint32_t(raw.size() + 8));
    if (c == Compression::None) {
        out.bytes(raw);
    } else if (c == Compression::Zlib) {
        out.bytes(zlib(raw));
    } else {
        const QByteArray alone = lzmaAlone(raw);
        // The .lzma header has 13 bytes: 5 of coder properties and 8 of size. SWF keeps the
        // properties but puts its own compressed length before them, so the size field is dropped.
        const QByteArray stream = alone.mid(13);
        out.u32(uint32_t(stream.size()));
        out.bytes(alone.left(5));
        out.bytes(stream);
    }
    return out.data();
}

// --- bitmaps ---

QByteArray losslessBody(int id, int version, const QImage& image) {
    // Version 2 stores colours premultiplied by alpha; version 1 has no alpha, and its first byte
    // per pixel is written as 0.
    const QImage img = image.convertToFormat(version == 2 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    BitWriter w;
    w.u16(id);
    w.u8(5);
    w.u16(img.width());
    w.u16(img.height());
    QByteArray pixels;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
            pixels.append(char(version == 2 ? qAlpha(p) : 0));
            pixels.append(char(qRed(p)));
            pixels.append(char(qGreen(p)));
            pixels.append(char(qBlue(p)));
        }
    w.bytes(zlib(pixels));
    return w.data();
}

QByteArray colormappedBody(int id, int version, const QImage& image) {
    std::vector<QRgb> table;
    QByteArray indices;
    // Each row of indices is padded to a multiple of 4 bytes: a width of 5 gives a stride of 8, so
    // 3 zero bytes.
    const int stride = (image.width() + 3) & ~3;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            auto it = std::find(table.begin(), table.end(), p);
            if (it == table.end()) {
                table.push_back(p);
                // push_back() may move the table and invalidate iterators, so the position is
                // taken afresh.
                it = table.end() - 1;
            }
            indices.append(char(it - table.begin()));
        }
        indices.append(QByteArray(stride - image.width(), '\0'));
    }
    BitWriter w;
    w.u16(id);
    w.u8(3);
    w.u16(image.width());
    w.u16(image.height());
    // The count is stored less one, so 256 colours fit in a byte as 255.
    w.u8(int(table.size()) - 1);
    QByteArray data;
    for (QRgb p : table) {
        const QRgb q = version == 2 ? qPremultiply(p) : p;
        data.append(char(qRed(q)));
        data.append(char(qGreen(q)));
        data.append(char(qBlue(q)));
        if (version == 2) data.append(char(qAlpha(q)));
    }
    data.append(indices);
    w.bytes(zlib(data));
    return w.data();
}

QByteArray jpegBytes(const QImage& image, int quality) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    if (!image.save(&buf, "JPEG", quality)) throw std::runtime_error("JPEG encoding is not available");
    return out;
}

std::pair<QByteArray, QByteArray> splitJpeg(const QByteArray& jpeg) {
    QByteArray tables("\xFF\xD8", 2), image("\xFF\xD8", 2);
    // Skips the start marker, since both outputs already begin with one of their own.
    int p = 2;
    while (p + 4 <= jpeg.size()) {
        const auto marker = uint8_t(jpeg[p + 1]);
        const int len = (uint8_t(jpeg[p + 2]) << 8) | uint8_t(jpeg[p + 3]);
        if (marker == 0xDA) {  // start of scan: the rest is image data
            image.append(jpeg.mid(p));
            break;
        }
        // The stored length counts its own two bytes but not the two marker bytes: a length of 67
        // means a segment of 69 bytes.
        const QByteArray segment = jpeg.mid(p, len + 2);
        (marker == 0xDB || marker == 0xC4 ? tables : image).append(segment);
        p += len + 2;
    }
    tables.append("\xFF\xD9", 2);
    return {tables, image};
}

}  // namespace qv::swf::test
