/*
 * Turns raw bytes into numbers, texts, rectangles, matrices and colours by stepping a position
 * through a buffer the reader does not own. Whole-byte reads first drop the unread bits of the
 * current byte, while bit reads carry on inside it, so a byte read must not come between bit
 * fields that share a byte. Failed checks leave by throwing Failure, so callers need not test
 * results. ColorTransform holds a decoded colour change and can be combined with the one nested
 * inside it.
 */
#pragma once
// A bounds-checked little-endian byte and bit reader over untrusted bytes. Every read past the
// end throws Failure, so a truncated field can never be read as garbage.

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstddef>
#include <cstdint>

namespace qv::swf {

// Why a document cannot be rendered; caught once at the top of the loader.
struct Failure {
    enum Kind { Truncated, Malformed, OverLimit };
    Kind kind;
    QString detail;
};

[[noreturn]] inline void fail(Failure::Kind kind, const QString& detail) { throw Failure{kind, detail}; }

// Colour transform: c' = clamp(c * mult + add), per channel, with channels in 0..255.
struct ColorTransform {
    double mr = 1, mg = 1, mb = 1, ma = 1;
    double ar = 0, ag = 0, ab = 0, aa = 0;

    bool isIdentity() const {
        return mr == 1 && mg == 1 && mb == 1 && ma == 1 && ar == 0 && ag == 0 && ab == 0 && aa == 0;
    }
    // Rounds to nearest, so 127.5 gives 128; negative values are dealt with first, so adding a
    // half is right for the rest.
    static int clamp(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5); }
    QColor apply(const QColor& c) const {
        return QColor(clamp(c.red() * mr + ar), clamp(c.green() * mg + ag), clamp(c.blue() * mb + ab),
                      clamp(c.alpha() * ma + aa));
    }
    // This transform applied after `inner`.
    ColorTransform after(const ColorTransform& inner) const {
        // Substituting the inner result into the outer formula scales the inner addition too:
        // outer (mult 0.5, add 10) after inner (mult 1, add 20) gives mult 0.5 and add 0.5 * 20 +
        // 10 = 20.
        ColorTransform r;
        r.mr = mr * inner.mr;
        r.ar = mr * inner.ar + ar;
        r.mg = mg * inner.mg;
        r.ag = mg * inner.ag + ag;
        r.mb = mb * inner.mb;
        r.ab = mb * inner.ab + ab;
        r.ma = ma * inner.ma;
        r.aa = ma * inner.aa + aa;
        return r;
    }
};

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t pos() const { return pos_; }
    size_t size() const { return size_; }
    size_t remaining() const { return size_ - pos_; }
    bool atEnd() const { return pos_ >= size_; }
    const uint8_t* here() const { return data_ + pos_; }

    void need(size_t n) const {
        // Written as a subtraction because pos_ + n could wrap for a huge n. It relies on pos_
        // never passing size_, which the moving methods keep true.
        if (n > size_ - pos_) fail(Failure::Truncated, QStringLiteral("a field runs past the end of its record"));
    }
    void skip(size_t n) {
        align();
        need(n);
        pos_ += n;
    }
    void seek(size_t p) {
        // Seeking to exactly size_ is allowed and leaves the reader at its end.
        if (p > size_) fail(Failure::Malformed, QStringLiteral("an offset points outside its record"));
        bitCount_ = 0;
        pos_ = p;
    }
    // A reader over the next n bytes, which this reader then steps over.
    Reader sub(size_t n) {
        align();
        need(n);
        // The new reader shares the bytes without copying them, so the buffer must outlive both.
        // It cannot read beyond its n bytes, whatever the record inside claims.
        Reader r(data_ + pos_, n);
        pos_ += n;
        return r;
    }

    uint8_t u8() {
        align();
        need(1);
        return data_[pos_++];
    }
    uint16_t u16() {
        align();
        need(2);
        uint16_t v = uint16_t(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    int16_t s16() { return int16_t(u16()); }
    uint32_t u32() {
        align();
        need(4);
        uint32_t v = uint32_t(data_[pos_]) | uint32_t(data_[pos_ + 1]) << 8 | uint32_t(data_[pos_ + 2]) << 16 |
                     uint32_t(data_[pos_ + 3]) << 24;
        pos_ += 4;
        return v;
    }
    // Signed 8.8 fixed point: the stored value 0x0180 is 384, which gives 1.5.
    double fixed8() { return s16() / 256.0; }
    double fixed16() { return int32_t(u32()) / 65536.0; }

    // A NUL-terminated text; documents from version 6 on are UTF-8, older ones a local code page
    // that is read as Latin-1.
    QString string(bool utf8 = true) {
        align();
        size_t end = pos_;
        while (end < size_ && data_[end] != 0) ++end;
        if (end >= size_) fail(Failure::Truncated, QStringLiteral("a text has no end"));
        const char* s = reinterpret_cast<const char*>(data_ + pos_);
        const auto len = qsizetype(end - pos_);
        pos_ = end + 1;
        return utf8 ? QString::fromUtf8(s, len) : QString::fromLatin1(s, len);
    }

    void align() { bitCount_ = 0; }
    // Reads n bits, highest first, crossing byte borders as needed; n = 0 gives 0 and consumes
    // nothing. The result holds 32 bits, so n must not exceed that.
    uint32_t ub(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            if (bitCount_ == 0) {
                need(1);
                bitBuf_ = data_[pos_++];
                bitCount_ = 8;
            }
            --bitCount_;
            v = (v << 1) | ((bitBuf_ >> bitCount_) & 1u);
        }
        return v;
    }
    int32_t sb(int n) {
        if (n == 0) return 0;
        uint32_t v = ub(n);
        // Copies the sign bit upwards: the five bits 11110 read as 30 and become -2. At n = 32 the
        // value is already complete, and shifting by 32 would be undefined.
        if (n < 32 && (v & (1u << (n - 1)))) v |= ~0u << n;
        return int32_t(v);
    }
    double fb(int n) { return sb(n) / 65536.0; }

    QRectF rect() {
        align();
        const int n = int(ub(5));
        // One width serves the four fields, stored as both x values and then both y values.
        // Separate declarators keep the reads in that order.
        const double xmin = sb(n), xmax = sb(n), ymin = sb(n), ymax = sb(n);
        align();
        return QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax));
    }
    QTransform matrix() {
        align();
        double sx = 1, sy = 1, r0 = 0, r1 = 0;
        if (ub(1)) {
            const int n = int(ub(5));
            sx = fb(n);
            sy = fb(n);
        }
        if (ub(1)) {
            const int n = int(ub(5));
            r0 = fb(n);
            r1 = fb(n);
        }
        const int n = int(ub(5));
        const double tx = sb(n), ty = sb(n);
        align();
        // Absent scale means 1 and absent rotation 0. With Qt's argument order a point maps to x'
        // = sx * x + r1 * y + tx and y' = r0 * x + sy * y + ty.
        return QTransform(sx, r0, r1, sy, tx, ty);
    }
    ColorTransform cxform(bool withAlpha) {
        align();
        ColorTransform c;
        // The flag for additions comes first, yet the multipliers are stored first. Multipliers
        // are in 1/256, so 128 halves a channel; additions are plain channel steps.
        const bool hasAdd = ub(1), hasMult = ub(1);
        const int n = int(ub(4));
        if (hasMult) {
            c.mr = sb(n) / 256.0;
            c.mg = sb(n) / 256.0;
            c.mb = sb(n) / 256.0;
            if (withAlpha) c.ma = sb(n) / 256.0;
        }
        if (hasAdd) {
            c.ar = sb(n);
            c.ag = sb(n);
            c.ab = sb(n);
            if (withAlpha) c.aa = sb(n);
        }
        align();
        return c;
    }
    QColor rgb() {
        // Read into variables first, since the order in which function arguments are evaluated is
        // not fixed.
        const int r = u8(), g = u8(), b = u8();
        return QColor(r, g, b);
    }
    QColor rgba() {
        const int r = u8(), g = u8(), b = u8(), a = u8();
        return QColor(r, g, b, a);
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    uint32_t bitBuf_ = 0;
    int bitCount_ = 0;
};

}  // namespace qv::swf
