#pragma once
// Types shared by the loader's parts; not part of the library's interface.

#include "qv/swf/Picture.h"
#include "qv/swf/Reader.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>

#include <memory>
#include <utility>
#include <vector>

namespace qv::swf {

// Running totals checked against the limits as the document is read.
struct Budget {
    const Limits& limits;
    size_t shapeRecords = 0;
    size_t pathPoints = 0;
    size_t bitmapPixels = 0;

    void records(size_t n) {
        shapeRecords += n;
        if (shapeRecords > limits.maxShapeRecords) fail(Failure::OverLimit, QStringLiteral("too many shape records"));
    }
    void points(size_t n) {
        pathPoints += n;
        if (pathPoints > limits.maxPathPoints) fail(Failure::OverLimit, QStringLiteral("too many path points"));
    }
    void bitmap(qint64 w, qint64 h) {
        if (w <= 0 || h <= 0) fail(Failure::Malformed, QStringLiteral("a bitmap has no pixels"));
        if (w > limits.maxBitmapSide || h > limits.maxBitmapSide || size_t(w * h) > limits.maxBitmapPixels)
            fail(Failure::OverLimit, QStringLiteral("a bitmap is too large"));
        bitmapPixels += size_t(w * h);
        if (bitmapPixels > limits.maxTotalBitmapPixels)
            fail(Failure::OverLimit, QStringLiteral("too many bitmap pixels"));
    }
};

struct EditBox;

// The work of painting the frame, estimated as its drawing operations are made, so that a
// document costly to paint is refused at load rather than found out on the UI thread. The unit
// is about one pixel painted with the frame fitted into 1280x720. Areas are counted inside the
// frame only. The anti-aliasing rasteriser keeps each row's outline cells in a list that it
// walks for every new cell, so a row crossed by n edges costs about n * n / 2 steps: that, not
// the number of points, is what makes a few wide strokes or tall edges slow.
class PaintCost {
public:
    PaintCost(const QRectF& frameTwips, double limit);

    // m maps the path to frame twips; perPixel weighs the painted area (more for gradients and
    // bitmaps than for solid colours).
    void fill(const QPainterPath& path, const QTransform& m, double perPixel);
    void stroke(const QPainterPath& path, const QTransform& m, double widthTwips, double perPixel);
    void text(const EditBox& box, const QTransform& m);
    double total() const { return total_; }

private:
    void add(double cost);
    QRectF clipped(const QRectF& r) const;
    int row(double y) const;
    void beginRows(double top, double bottom);
    void addCells(double top, double bottom, double perRow);
    double endRows(double step) const;  // the walk over the rows, each step weighed `step`

    double limit_;
    double w_ = 0, h_ = 0;
    QTransform toRef_;
    double total_ = 0;
    int row0_ = 0;
    std::vector<double> rows_;  // outline cells per row, as differences
};

struct FillStyle {
    enum Kind { Solid, Linear, Radial, Focal, Bitmap };
    Kind kind = Solid;
    QColor color = Qt::black;
    QTransform matrix;                             // gradient square or bitmap pixels to shape space
    std::vector<std::pair<double, QColor>> stops;  // ratio 0..1
    int spread = 0;                                // 0 pad, 1 reflect, 2 repeat
    bool linearRgb = false;                        // interpolate in linear light
    double focal = 0;                              // -1..1 along the gradient's x axis
    uint16_t bitmapId = 0;
    bool repeat = true;
    bool smooth = true;
};

struct LineStyle {
    double width = 20;  // twips
    QColor color = Qt::black;
    bool hasFill = false;
    FillStyle fill;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    double miter = 3;
    bool noClose = false;
};

struct ShapeDef {
    struct Fill {
        FillStyle style;
        QPainterPath path;
    };
    struct Line {
        LineStyle style;
        QPainterPath path;
    };
    struct Layer {
        std::vector<Fill> fills;
        std::vector<Line> lines;
    };
    QRectF bounds;
    std::vector<Layer> layers;
};

// version is the DefineShape number (1..4). Reads the tag body after the character id.
ShapeDef parseShape(Reader& r, int version, Budget& budget);
// A font glyph: a shape without style arrays whose filled area is the glyph.
QPainterPath parseGlyph(Reader& r, Budget& budget);

// Decompression of at most cap bytes; a stream that ends early gives a shorter result.
QByteArray inflateZlib(const uint8_t* data, size_t size, size_t cap);
// The LZMA body of a "ZWS" document (after the 8-byte header): compressed size, properties, data.
QByteArray inflateSwfLzma(const uint8_t* data, size_t size, size_t expected, size_t cap);

// JPEG (with the document's shared tables when given), PNG or GIF bytes of a bitmap tag.
QImage decodeEmbeddedImage(QByteArray bytes, const QByteArray& jpegTables, Budget& budget);
// DefineBitsLossless (version 1) and DefineBitsLossless2 (version 2), after the character id.
QImage decodeLossless(Reader& r, int version, Budget& budget);
// Zlib-compressed alpha plane of DefineBitsJPEG3/4 put onto a decoded image.
QImage applyAlphaPlane(const QImage& image, const uint8_t* data, size_t size);

// A text field drawn as plain text.
struct EditBox {
    QRectF bounds;  // twips
    QString text;
    double fontHeight = 240;
    QColor color = Qt::black;
    int align = 0;  // 0 left, 1 right, 2 centre, 3 justify
    double leftMargin = 0, rightMargin = 0, indent = 0, leading = 0;
    bool wordWrap = false;
    bool multiline = false;
    bool border = false;
};

struct Op {
    enum Kind : uint8_t { Fill, Stroke, Image, Text, PushClip, PopClip };
    Kind kind = Fill;
    QTransform m;  // local to frame twips
    QPainterPath path;
    QBrush brush;
    QPen pen;
    QImage image;
    QTransform imageM;  // for Image: bitmap pixels to local space, drawn inside path
    bool smooth = true;
    std::shared_ptr<const EditBox> box;
    QColor boxColor;
    QColor borderColor;
    QColor fillColor;
};

}  // namespace qv::swf
