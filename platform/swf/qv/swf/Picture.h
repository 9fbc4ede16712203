#pragma once
// The first frame of an SWF document as a vector display list. Loading reads only the drawing
// (shapes, bitmaps, fonts and texts, sprites, placement); actions, scripts, imports, sounds,
// video and buttons are skipped unread, so nothing in a document runs and nothing is fetched.

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

class QPainter;

namespace qv::swf {

// Caps against hostile documents; a document over any of them is refused as a whole.
struct Limits {
    size_t maxDecompressedBytes = 64u << 20;
    size_t maxShapes = 100'000;          // shape characters
    size_t maxShapeRecords = 2'000'000;  // shape records over the whole document
    size_t maxPathPoints = 4'000'000;    // edge end points over the whole document
    int maxBitmapSide = 8192;
    size_t maxBitmapPixels = 4096u * 4096u;  // one bitmap
    // All bitmaps together, colour-transformed copies included: 16 Mi pixels of 4 bytes, 64 MiB,
    // what a phone can spare for the slide on show.
    size_t maxTotalBitmapPixels = 16u << 20;
    int maxSpriteNesting = 32;
    size_t maxDrawItems = 100'000;      // drawing operations of the flattened frame
    size_t maxDrawnPoints = 8'000'000;  // path elements over all drawing operations: a shape
                                        // placed many times counts each time it is drawn
    // Estimated work of painting the frame, in pixels of a 1280x720 picture (see PaintCost).
    double maxPaintCost = 50e6;
};

struct Op;

class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The frame rectangle in pixels (SWF frame size is in twentieths of a pixel).
    QRectF frameRect() const {
        return QRectF(frame_.x() / 20.0, frame_.y() / 20.0, frame_.width() / 20.0, frame_.height() / 20.0);
    }
    QSizeF naturalSize() const { return frameRect().size(); }
    QColor background() const { return background_; }
    int version() const { return version_; }
    size_t opCount() const;
    // The estimated work of painting, as counted against Limits::maxPaintCost.
    double paintCost() const { return paintCost_; }

    // Draws the frame scaled into target (painter coordinates), clipped to it, background first.
    void paint(QPainter* painter, const QRectF& target) const;

private:
    friend class Loader;
    QRectF frame_;  // twips
    QColor background_ = Qt::white;
    int version_ = 0;
    double paintCost_ = 0;
    std::vector<Op> ops_;
};

struct LoadResult {
    std::shared_ptr<const Picture> picture;  // null when the document cannot be rendered
    QString error;                           // "cannot render: ..." when picture is null
};

LoadResult load(const QByteArray& bytes, const Limits& limits = Limits());

}  // namespace qv::swf
