#include "qv/swf/Internal.h"

#include <algorithm>
#include <cmath>

namespace qv::swf {
namespace {

// The frame is costed as if fitted into a picture of this size.
constexpr double kRefWidth = 1280, kRefHeight = 720;
// Weight of one step of the rasteriser's walk along a row's outline cells, against one pixel:
// measured, a fill's outline costs several times what a wide pen's does, and pens a few pixels
// wide are drawn by a cheaper path still.
constexpr double kFillCellStep = 160;
constexpr double kWidePenCellStep = 16;
constexpr double kThinPenCellStep = 2;
constexpr double kThinPen = 4;  // pixels
// A wide pen's joins and caps overlap and are filled again and again.
constexpr double kWidePenPixel = 3;
// Rows with no more cells than this are cheap; the walk grows with the square of the rest.
constexpr double kFewCells = 16;
// Each cell's own work, against one pixel.
constexpr double kCellPixels = 2;
// Glyphs up to this height in pixels are drawn from a cache of small pictures; taller ones are
// filled as outlines, leaving about this many cells on each row they cover.
constexpr double kCachedGlyphHeight = 64;
constexpr double kGlyphCellsPerRow = 24;
// Laying out one character of a text field, whether it shows or not.
constexpr double kCharLayout = 400;

bool finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

double scaleOf(const QTransform& t) { return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21())); }

// The points of a path as polylines, one per sub-path; a curve counts as its control polygon,
// which spans every row and column the curve does.
template <typename F>
void forEachPolyline(const QPainterPath& path, const QTransform& t, F&& polyline) {
    std::vector<QPointF> pts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() && !pts.empty()) {
            polyline(pts);
            pts.clear();
        }
        pts.push_back(t.map(QPointF(e.x, e.y)));
    }
    if (!pts.empty()) polyline(pts);
}

}  // namespace

PaintCost::PaintCost(const QRectF& frameTwips, double limit) : limit_(limit) {
    const double s = std::min(kRefWidth / frameTwips.width(), kRefHeight / frameTwips.height());
    w_ = frameTwips.width() * s;
    h_ = frameTwips.height() * s;
    toRef_ = QTransform(s, 0, 0, s, -frameTwips.x() * s, -frameTwips.y() * s);
}

void PaintCost::add(double cost) {
    total_ += cost;
    if (!(total_ <= limit_)) fail(Failure::OverLimit, QStringLiteral("the frame would cost too much to paint"));
}

QRectF PaintCost::clipped(const QRectF& r) const { return r & QRectF(0, 0, w_, h_); }

// A row number, kept inside the picture (and off overflowing the conversion) even for the
// coordinates far outside it that nested transforms can make.
int PaintCost::row(double y) const { return int(std::floor(std::clamp(y, -1.0, h_ + 1))); }

void PaintCost::beginRows(double top, double bottom) {
    row0_ = std::max(0, row(top));
    const int row1 = std::min(int(std::ceil(h_)) - 1, row(bottom));
    rows_.assign(size_t(std::max(0, row1 - row0_ + 2)), 0.0);
}

void PaintCost::addCells(double top, double bottom, double perRow) {
    if (rows_.empty()) return;
    const int last = row0_ + int(rows_.size()) - 2;
    const int a = std::max(row0_, row(top));
    const int b = std::min(last, row(bottom));
    if (a > b) return;
    rows_[size_t(a - row0_)] += perRow;
    rows_[size_t(b - row0_ + 1)] -= perRow;
}

double PaintCost::endRows(double step) const {
    double cells = 0, walk = 0;
    for (size_t i = 0; i + 1 < rows_.size(); ++i) {
        cells += rows_[i];
        const double crowded = std::max(0.0, cells - kFewCells);
        walk += cells * kCellPixels + crowded * crowded / 2 * step;
    }
    return walk;
}

void PaintCost::fill(const QPainterPath& path, const QTransform& m, double perPixel) {
    if (path.isEmpty()) return;
    const QTransform t = m * toRef_;
    const QRectF box = t.mapRect(path.controlPointRect());
    if (!finite(box)) {
        add(w_ * h_ * perPixel);  // drawn, if at all, as something over the whole frame
        return;
    }
    const QRectF visible = clipped(box);
    if (box.bottom() < 0 || box.top() > h_) return;  // no row of the picture meets it
    beginRows(box.top(), box.bottom());
    // Each edge leaves a cell on every row it crosses, and one per column it crosses there; a
    // level edge leaves no trace but its ends.
    auto edge = [&](QPointF a, QPointF b) {
        const double dx = std::abs(std::clamp(b.x(), 0.0, w_) - std::clamp(a.x(), 0.0, w_));
        const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
        if (top == bottom) {
            addCells(top, top, 2);
            return;
        }
        const double rows = std::max(1.0, std::min(bottom, h_) - std::max(top, 0.0));
        addCells(top, bottom, 1 + dx / rows);
    };
    forEachPolyline(path, t, [&](const std::vector<QPointF>& pts) {
        for (size_t i = 1; i < pts.size(); ++i) edge(pts[i - 1], pts[i]);
        edge(pts.back(), pts.front());  // a fill closes every sub-path
    });
    add(endRows(kFillCellStep) + visible.width() * visible.height() * perPixel);
}

void PaintCost::stroke(const QPainterPath& path, const QTransform& m, double width, double perPixel) {
    if (path.isEmpty()) return;
    const QTransform t = m * toRef_;
    const double w = std::max(1.0, width * scaleOf(t));
    const QRectF box = t.mapRect(path.controlPointRect()).adjusted(-w / 2, -w / 2, w / 2, w / 2);
    if (!finite(box)) {
        add(w_ * h_ * perPixel * kWidePenPixel);
        return;
    }
    if (box.bottom() < 0 || box.top() > h_) return;
    beginRows(box.top(), box.bottom());
    double area = 0;
    // A stroke is filled as its outline: two sides along each segment and a join or cap at each
    // end, every one of them as tall as the pen is wide.
    forEachPolyline(path, t, [&](const std::vector<QPointF>& pts) {
        for (size_t i = 1; i < pts.size(); ++i) {
            const QPointF a = pts[i - 1], b = pts[i];
            const QRectF seg = QRectF(a, b).normalized().adjusted(-w / 2, -w / 2, w / 2, w / 2);
            const QRectF vis = clipped(seg);
            if (seg.bottom() < 0 || seg.top() > h_) continue;
            const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
            area += std::min((len + w) * w, vis.width() * vis.height());
            const double dx = vis.width(), rows = std::max(1.0, vis.height());
            addCells(seg.top(), seg.bottom(), 4 + (a.y() == b.y() ? 0 : 2 * dx / rows));
        }
    });
    const bool thin = w <= kThinPen;
    add(endRows(thin ? kThinPenCellStep : kWidePenCellStep) + area * perPixel * (thin ? 1 : kWidePenPixel));
}

void PaintCost::text(const EditBox& box, const QTransform& m) {
    const QTransform t = m * toRef_;
    double cost = double(box.text.size()) * kCharLayout;
    const QRectF mapped = t.mapRect(box.bounds);
    const QRectF visible = finite(mapped) ? clipped(mapped) : QRectF(0, 0, w_, h_);
    const double g = box.fontHeight * scaleOf(t);
    if (!box.text.isEmpty() && !visible.isEmpty() && g > 0) {
        // Glyphs are about half as wide as they are tall; no more of them show than fit the
        // field, and each covers at most the visible part of it.
        const double rows = std::min(g, visible.height());  // a glyph of any size counts at most the field
        const double perLine = visible.width() / (g / 2) + 1;
        const double lines = visible.height() / g + 1;
        const double glyphs = std::min(double(box.text.size()), perLine * lines);
        const double glyphArea = std::min(g * g / 2, visible.width() * visible.height());
        const double glyphCells =
            g <= kCachedGlyphHeight ? 0 : rows * kGlyphCellsPerRow * kGlyphCellsPerRow / 2 * kWidePenCellStep;
        cost += glyphs * (glyphCells + glyphArea);
    }
    if (box.border) cost += visible.width() * visible.height();
    add(cost);
}

}  // namespace qv::swf
