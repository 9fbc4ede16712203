/*
 * Turns a document's bitmap data into premultiplied ARGB32 images. Compressed pictures go through
 * Qt's image reader, and a separately packed alpha plane can be laid over an image; lossless
 * bitmaps are inflated and unpacked here pixel by pixel. Both decoders pass the announced
 * dimensions to the budget before they decode any pixels. The code after each fail() call relies
 * on that call not returning.
 */
#include "qv/swf/Internal.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace qv::swf {
namespace {

bool startsWith(const QByteArray& b, const char* magic, int n) {
    return b.size() >= n && std::memcmp(b.constData(), magic, size_t(n)) == 0;
}

// Old encoders put an end-of-image marker right before a start-of-image inside one stream; both
// markers go, which leaves one valid stream. The pair cannot occur inside entropy-coded data,
// where every 0xFF byte is followed by 0x00.
QByteArray removeSplitMarkers(const QByteArray& in) {
    static const QByteArray pair("\xFF\xD9\xFF\xD8", 4);
    if (!in.contains(pair)) return in;
    QByteArray out = in;
    out.replace(pair, QByteArray());
    // Removing the pair at the very start took the first start-of-image with it.
    if (!startsWith(out, "\xFF\xD8", 2)) out.prepend("\xFF\xD8", 2);
    return out;
}

QImage toPremultiplied(QImage img) { return img.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

}  // namespace

QImage decodeEmbeddedImage(QByteArray bytes, const QByteArray& jpegTables, Budget& budget) {
    const char* format = nullptr;
    if (startsWith(bytes, "\x89PNG", 4))
        format = "png";
    else if (startsWith(bytes, "GIF8", 4))
        format = "gif";
    else {
        format = "jpeg";
        if (!jpegTables.isEmpty()) {
            QByteArray tables = jpegTables;
            // The tables form a JPEG stream of their own, so their end marker and the image's
            // start marker go before the two are joined: FFD8 T FFD9 and FFD8 I FFD9 become FFD8 T
            // I FFD9.
            if (tables.endsWith(QByteArray("\xFF\xD9", 2))) tables.chop(2);
            if (startsWith(bytes, "\xFF\xD8", 2)) bytes.remove(0, 2);
            bytes.prepend(tables);
        }
        bytes = removeSplitMarkers(bytes);
        if (!startsWith(bytes, "\xFF\xD8", 2))
            fail(Failure::Malformed, QStringLiteral("a bitmap is not a JPEG, PNG or GIF image"));
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Keeps the reader on the format chosen above instead of letting it probe the bytes again.
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    // The limit is in mebibytes at four bytes a pixel: 16,777,216 pixels give 64, plus 1 to cover
    // the rounding down. It cannot reach 0, which Qt takes as no limit.
    reader.setAllocationLimit(int(std::max<size_t>(1, budget.limits.maxBitmapPixels * 4 >> 20)) + 1);
    const QSize size = reader.size();
    if (!size.isValid()) fail(Failure::Malformed, QStringLiteral("a bitmap cannot be decoded"));
    budget.bitmap(size.width(), size.height());
    QImage img = reader.read();
    // The budget saw the announced size, so an image that comes out with another size is refused.
    if (img.isNull() || img.size() != size) fail(Failure::Malformed, QStringLiteral("a bitmap cannot be decoded"));
    return toPremultiplied(img);
}

QImage applyAlphaPlane(const QImage& image, const uint8_t* data, size_t size) {
    const size_t pixels = size_t(image.width()) * size_t(image.height());
    // One byte per pixel, row after row without padding; output past the pixel count is not
    // produced.
    const QByteArray alpha = inflateZlib(data, size, pixels);
    if (alpha.isEmpty()) return image;  // no alpha plane: the bitmap is opaque
    if (size_t(alpha.size()) != pixels)
        fail(Failure::Malformed, QStringLiteral("a bitmap's transparency is cut short"));
    // The colours must not be premultiplied while their alpha is replaced. The closing conversion
    // then scales them once: red 200 with alpha 128 ends near 100.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const auto* a = reinterpret_cast<const uint8_t*>(alpha.constData());
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x, ++a) row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), *a);
    }
    return toPremultiplied(out);
}

QImage decodeLossless(Reader& r, int version, Budget& budget) {
    const int format = r.u8();
    const int w = r.u16();
    const int h = r.u16();
    if (format != 3 && format != 5 && !(format == 4 && version == 1))
        fail(Failure::Malformed, QStringLiteral("unknown lossless bitmap format %1").arg(format));
    budget.bitmap(w, h);
    // The stored byte is the colour count less one, so 0 to 255 stands for 1 to 256 entries.
    const int tableSize = format == 3 ? r.u8() + 1 : 0;
    const int entry = version == 2 ? 4 : 3;
    // Rows are padded to a multiple of four bytes: at width 5, format 3 takes 8 bytes, format 4
    // takes 12 and format 5 takes 20.
    const size_t stride = format == 3 ? size_t((w + 3) & ~3) : format == 4 ? size_t((w * 2 + 3) & ~3) : size_t(w) * 4;
    // The table comes first, then the rows: two 3-byte entries and two 8-byte rows make 22 bytes.
    const size_t expected = size_t(tableSize) * size_t(entry) + stride * size_t(h);
    const QByteArray data = inflateZlib(r.here(), r.remaining(), expected);
    r.skip(r.remaining());
    if (size_t(data.size()) != expected) fail(Failure::Malformed, QStringLiteral("a lossless bitmap is cut short"));
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData());

    // Lossless2 colours are premultiplied; a colour above its alpha is clamped so it stays valid.
    auto premul = [&](int a, int rr, int g, int b) {
        if (version == 1) return qRgba(rr, g, b, 255);
        return qRgba(std::min(rr, a), std::min(g, a), std::min(b, a), a);
    };
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) fail(Failure::OverLimit, QStringLiteral("a bitmap is too large"));
    std::vector<QRgb> table(static_cast<size_t>(tableSize));
    for (int i = 0; i < tableSize; ++i) {
        const uint8_t* e = p + size_t(i) * size_t(entry);
        table[size_t(i)] = premul(version == 2 ? e[3] : 255, e[0], e[1], e[2]);
    }
    const uint8_t* pix = p + size_t(tableSize) * size_t(entry);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const uint8_t* s = pix + stride * size_t(y);
        for (int x = 0; x < w; ++x) {
            if (format == 3) {
                // An index past the table becomes a transparent pixel, which also keeps the lookup
                // in bounds.
                const int i = s[x];
                row[x] = i < tableSize ? table[size_t(i)] : qRgba(0, 0, 0, 0);
            } else if (format == 4) {
                // Five bits per channel, high byte first, top bit ignored; a channel of 16 becomes
                // 16 * 255 / 31 = 131.
                const int v = (s[2 * x] << 8) | s[2 * x + 1];
                const int rr = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
                row[x] = qRgba(rr * 255 / 31, g * 255 / 31, b * 255 / 31, 255);
            } else {
                // Alpha leads here, while in a table entry it comes last; version 1 ignores this
                // byte.
                const uint8_t* q = s + 4 * x;
                row[x] = premul(version == 2 ? q[0] : 255, q[1], q[2], q[3]);
            }
        }
    }
    return img;
}

}  // namespace qv::swf
