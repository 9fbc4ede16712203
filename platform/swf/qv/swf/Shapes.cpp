/*
 * Decodes shape and glyph records into painter paths grouped by style. parseShape reads the bounds
 * and style arrays and hands them to ShapeBuilder, which files each edge under the styles selected
 * at that moment; flush then joins the filed edges into a layer. parseGlyph runs the same builder
 * without style arrays and takes one joined path. Edges know their style just by its number, so
 * styles must be set before records are read, and filed edges flushed before the arrays are
 * replaced.
 */
#include "qv/swf/Internal.h"

#include <unordered_map>

namespace qv::swf {
namespace {

// One straight or quadratic edge in absolute coordinates. ctrl has meaning just when curve is
// true.
struct Edge {
    QPoint from, ctrl, to;
    bool curve = false;
};

// Coordinates beyond this cannot come from a real drawing and would overflow when summed.
constexpr qint64 kMaxCoord = 1 << 28;

QPoint offset(const QPoint& p, qint64 dx, qint64 dy) {
    // Summed in 64 bits, so the range test sees the true value before it is narrowed to int.
    const qint64 x = p.x() + dx, y = p.y() + dy;
    if (x > kMaxCoord || x < -kMaxCoord || y > kMaxCoord || y < -kMaxCoord)
        fail(Failure::Malformed, QStringLiteral("a shape point lies out of range"));
    return QPoint(int(x), int(y));
}

// Packs a point into one number, x in the high half. The step through quint32 keeps a negative y
// from spreading its sign bits over x.
quint64 key(const QPoint& p) { return (quint64(quint32(p.x())) << 32) | quint32(p.y()); }

void addEdge(QPainterPath& path, const Edge& e) {
    if (e.curve)
        path.quadTo(e.ctrl, e.to);
    else
        path.lineTo(e.to);
}

// Fill edges arrive in any order, each with the filled side on its right; joining them end to
// start gives closed contours, which an even-odd or winding fill then covers as the author meant.
QPainterPath joinContours(const std::vector<Edge>& edges, Qt::FillRule rule) {
    // Example: edges (0,0)-(10,0), (10,10)-(0,0), (10,0)-(10,10). The walk starts with the first;
    // the second does not begin at (10,0), so the index supplies the third, then the second, which
    // ends at the start and closes the triangle.
    QPainterPath path;
    path.setFillRule(rule);
    std::unordered_multimap<quint64, size_t> byStart;
    byStart.reserve(edges.size());
    for (size_t i = 0; i < edges.size(); ++i) byStart.emplace(key(edges[i].from), i);
    std::vector<bool> used(edges.size(), false);
    // An edge leaves the index as soon as it is used, so a later lookup cannot return it again and
    // the walk must end. Several edges may share a start point, hence the search for the one with
    // this number.
    auto take = [&](size_t i) {
        used[i] = true;
        auto range = byStart.equal_range(key(edges[i].from));
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == i) {
                byStart.erase(it);
                break;
            }
    };
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        const QPoint start = edges[first].from;
        path.moveTo(start);
        size_t cur = first;
        take(cur);
        addEdge(path, edges[cur]);
        // An edge that ends where it began is a whole contour and skips the loop.
        while (edges[cur].to != start) {
            size_t next = edges.size();
            // Edges of one contour usually follow each other; look there before the index.
            if (cur + 1 < edges.size() && !used[cur + 1] && edges[cur + 1].from == edges[cur].to)
                next = cur + 1;
            else {
                auto it = byStart.find(key(edges[cur].to));
                if (it != byStart.end()) next = it->second;
            }
            // Nothing unused begins at this point, so the contour has a gap; closeSubpath below
            // bridges it with a straight line.
            if (next == edges.size()) break;
            cur = next;
            take(cur);
            addEdge(path, edges[cur]);
        }
        path.closeSubpath();
    }
    return path;
}

// Lines are drawn in record order; a gap starts a new sub-path, a return to the start closes it.
QPainterPath linePath(const std::vector<Edge>& edges, bool noClose) {
    QPainterPath path;
    QPoint subStart;
    bool open = false;
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        if (!open || path.currentPosition() != QPointF(e.from)) {
            // Closing makes the pen draw a join at the shared point instead of two caps. noClose
            // asks for the caps.
            if (open && !noClose && path.currentPosition() == QPointF(subStart)) path.closeSubpath();
            path.moveTo(e.from);
            subStart = e.from;
            open = true;
        }
        addEdge(path, e);
    }
    if (open && !noClose && path.currentPosition() == QPointF(subStart) && path.elementCount() > 2) path.closeSubpath();
    return path;
}

// Colours carry alpha from shape version 3 on. Reading the wrong size would shift everything after
// it.
QColor readColor(Reader& r, int version) { return version >= 3 ? r.rgba() : r.rgb(); }

FillStyle readFillStyle(Reader& r, int version) {
    FillStyle f;
    const int type = r.u8();
    switch (type) {
    case 0x00:
        f.kind = FillStyle::Solid;
        f.color = readColor(r, version);
        break;
    case 0x10:
    case 0x12:
    case 0x13: {
        f.kind = type == 0x10 ? FillStyle::Linear : type == 0x12 ? FillStyle::Radial : FillStyle::Focal;
        f.matrix = r.matrix();
        const int flags = r.u8();
        // Three fields share this byte: spread in the top two bits, interpolation in the next two,
        // the stop count in the low four. 0x52 gives spread 1, linearRgb true and 2 stops.
        f.spread = (flags >> 6) & 3;
        f.linearRgb = ((flags >> 4) & 3) == 1;
        const int count = flags & 15;
        for (int i = 0; i < count; ++i) {
            const double ratio = r.u8() / 255.0;
            f.stops.emplace_back(ratio, readColor(r, version));
        }
        // The focal point is stored after the stops, and for this type alone.
        if (type == 0x13) f.focal = r.fixed8();
        if (f.stops.empty()) {
            // A gradient without stops covers nothing visible.
            f.kind = FillStyle::Solid;
            f.color = Qt::transparent;
        }
        break;
    }
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
        f.kind = FillStyle::Bitmap;
        f.bitmapId = r.u16();
        f.matrix = r.matrix();
        // The four types combine two choices: 0x40 repeats and smooths, 0x41 smooths, 0x42
        // repeats, 0x43 does neither.
        f.repeat = type == 0x40 || type == 0x42;
        f.smooth = type == 0x40 || type == 0x41;
        break;
    // The length of an unknown style cannot be told, so nothing after it could be read correctly.
    default: fail(Failure::Malformed, QStringLiteral("unknown fill style %1").arg(type));
    }
    return f;
}

size_t readCount(Reader& r, int version) {
    size_t n = r.u8();
    // 0xFF announces a 16-bit count: bytes FF 2C 01 mean 300. In version 1 the byte is the count
    // itself, so 0xFF means 255. Either way the count is at most 65535, which bounds what callers
    // reserve.
    if (n == 0xFF && version >= 2) n = r.u16();
    return n;
}

std::vector<FillStyle> readFillStyles(Reader& r, int version) {
    std::vector<FillStyle> v;
    const size_t n = readCount(r, version);
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) v.push_back(readFillStyle(r, version));
    return v;
}

std::vector<LineStyle> readLineStyles(Reader& r, int version) {
    std::vector<LineStyle> v;
    const size_t n = readCount(r, version);
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        LineStyle l;
        l.width = r.u16();
        if (version >= 4) {
            // The two-bit fields can hold 3, so both tables have a fourth entry, the round style
            // again, to keep the index in range.
            static const Qt::PenCapStyle caps[] = {Qt::RoundCap, Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
            static const Qt::PenJoinStyle joins[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin, Qt::RoundJoin};
            l.cap = caps[r.ub(2)];
            const int join = int(r.ub(2));
            l.join = joins[join];
            l.hasFill = r.ub(1);
            // These bits are unused but must be consumed to reach noClose.
            r.ub(4);  // horizontal and vertical scaling, pixel hinting, reserved
            r.ub(4);
            l.noClose = r.ub(1);
            r.ub(2);  // end cap: Qt has one cap per pen; the start cap is used for both ends
            r.align();
            // The miter limit is present just for miter joins, and comes before the fill or
            // colour.
            if (join == 2) l.miter = r.fixed8();
            if (l.hasFill)
                l.fill = readFillStyle(r, version);
            else
                l.color = r.rgba();
        } else {
            l.color = readColor(r, version);
        }
        v.push_back(l);
    }
    return v;
}

// Collects edges by style while records are read, and turns them into layers. Call setStyles,
// readRecords and flush in that order for a shape; for a glyph set glyphMode_, then call
// readRecords and glyphPath. The budget is held by reference and must outlive the builder.
class ShapeBuilder {
public:
    ShapeBuilder(int version, Budget& budget, Qt::FillRule rule) : version_(version), budget_(budget), rule_(rule) {}

    // Reads style-change and edge records to the end-of-shape record.
    void readRecords(Reader& r, int fillBits, int lineBits, bool glyph) {
        QPoint pos;
        // Ends at the end record, or by a throw from the reader or a range check, so data without
        // an end record cannot loop forever.
        while (true) {
            budget_.records(1);
            if (r.ub(1)) {
                Edge e;
                e.from = pos;
                if (r.ub(1)) {
                    // The stored width is two less than the real one, so it ranges from 2 to 17
                    // bits. A straight edge then gives both deltas, or a flag and a single one:
                    // vertical if set, horizontal if clear.
                    const int n = int(r.ub(4)) + 2;
                    if (r.ub(1)) {
                        const int dx = r.sb(n), dy = r.sb(n);
                        e.to = offset(pos, dx, dy);
                    } else if (r.ub(1)) {
                        e.to = offset(pos, 0, r.sb(n));
                    } else {
                        e.to = offset(pos, r.sb(n), 0);
                    }
                } else {
                    const int n = int(r.ub(4)) + 2;
                    const int cx = r.sb(n), cy = r.sb(n), ax = r.sb(n), ay = r.sb(n);
                    e.ctrl = offset(pos, cx, cy);
                    // The end point is relative to the control point, not to the pen position:
                    // from (0,0), deltas (5,0) and (5,10) give control (5,0) and end (10,10).
                    e.to = offset(e.ctrl, ax, ay);
                    e.curve = true;
                }
                budget_.points(1);
                pos = e.to;
                addToStyles(e);
                continue;
            }
            const bool newStyles = r.ub(1), lineChange = r.ub(1), fill1Change = r.ub(1), fill0Change = r.ub(1),
                       moveTo = r.ub(1);
            // A non-edge record with its five flags clear is the end of the shape.
            if (!newStyles && !lineChange && !fill1Change && !fill0Change && !moveTo) break;
            if (moveTo) {
                const int n = int(r.ub(5));
                const int x = r.sb(n), y = r.sb(n);
                // Moves count from the shape's origin, not from the current position; offset is
                // used here for its range check.
                pos = offset(QPoint(), x, y);
            }
            // These numbers use the bit widths in force before this record; new widths are read
            // further down, after the new arrays.
            if (fill0Change) fill0_ = int(r.ub(fillBits));
            if (fill1Change) fill1_ = int(r.ub(fillBits));
            if (lineChange) line_ = int(r.ub(lineBits));
            if (newStyles && !glyph) {
                // Must come before the arrays are replaced: the edges filed so far refer to the
                // old styles by position. Layers hold their styles alongside the paths, so they
                // stay valid afterwards.
                flush();
                fills_ = readFillStyles(r, version_);
                lines_ = readLineStyles(r, version_);
                r.align();
                fillBits = int(r.ub(4));
                lineBits = int(r.ub(4));
                fill0_ = fill1_ = line_ = 0;
            }
        }
        r.align();
    }

    void setStyles(std::vector<FillStyle> f, std::vector<LineStyle> l) {
        fills_ = std::move(f);
        lines_ = std::move(l);
    }

    // Turns the edges filed so far into one layer, with a single path per used style, in style
    // order. Styles without edges are left out, and an empty layer is not added, so a second call
    // in a row does nothing.
    void flush() {
        ShapeDef::Layer layer;
        for (size_t i = 0; i < fillEdges_.size(); ++i) {
            if (fillEdges_[i].empty() || i >= fills_.size()) continue;
            layer.fills.push_back({fills_[i], joinContours(fillEdges_[i], rule_)});
        }
        for (size_t i = 0; i < lineEdges_.size(); ++i) {
            if (lineEdges_[i].empty() || i >= lines_.size()) continue;
            layer.lines.push_back({lines_[i], linePath(lineEdges_[i], lines_[i].noClose)});
        }
        fillEdges_.clear();
        lineEdges_.clear();
        if (!layer.fills.empty() || !layer.lines.empty()) layers.push_back(std::move(layer));
    }

    // For glyphs: every filled edge, whatever its style number.
    QPainterPath glyphPath() {
        std::vector<Edge> all;
        for (auto& v : fillEdges_) all.insert(all.end(), v.begin(), v.end());
        return joinContours(all, rule_);
    }

    std::vector<ShapeDef::Layer> layers;

private:
    void addToStyles(const Edge& e) {
        // Style numbers count from 1; one beyond the current arrays draws nothing.
        if (fill0_ > 0 && size_t(fill0_) <= limitFor(fills_.size())) {
            // An edge has a fill on each side. Filled area must lie to the right for joinContours,
            // so the left fill gets the edge turned round; a curve keeps its control point. With
            // fill0 = 2 and fill1 = 3, edge A-B is filed as B-A under 2 and as A-B under 3.
            Edge rev{e.to, e.ctrl, e.from, e.curve};
            slot(fillEdges_, fill0_ - 1).push_back(rev);
        }
        if (fill1_ > 0 && size_t(fill1_) <= limitFor(fills_.size())) slot(fillEdges_, fill1_ - 1).push_back(e);
        if (line_ > 0 && size_t(line_) <= lines_.size()) slot(lineEdges_, line_ - 1).push_back(e);
    }
    // A glyph has no style arrays, so their size would reject its edges; style number 1 is
    // accepted instead.
    size_t limitFor(size_t n) const { return glyphMode_ ? 1 : n; }
    static std::vector<Edge>& slot(std::vector<std::vector<Edge>>& v, int i) {
        // Grows on demand, so unused styles cost little. Growing can move the inner vectors, so
        // the reference must be used before the next call on v.
        if (size_t(i) >= v.size()) v.resize(size_t(i) + 1);
        return v[size_t(i)];
    }

public:
    // Must be set before readRecords, since edges are accepted or dropped as they arrive.
    bool glyphMode_ = false;

private:
    int version_;
    Budget& budget_;
    Qt::FillRule rule_;
    std::vector<FillStyle> fills_;
    std::vector<LineStyle> lines_;
    std::vector<std::vector<Edge>> fillEdges_, lineEdges_;
    int fill0_ = 0, fill1_ = 0, line_ = 0;
};

}  // namespace

ShapeDef parseShape(Reader& r, int version, Budget& budget) {
    ShapeDef def;
    def.bounds = r.rect();
    Qt::FillRule rule = Qt::OddEvenFill;
    if (version >= 4) {
        // Read just to step over it; the flags follow directly.
        r.rect();  // edge bounds
        const int flags = r.u8();
        if (flags & 0x04) rule = Qt::WindingFill;
    }
    ShapeBuilder b(version, budget, rule);
    auto fills = readFillStyles(r, version);
    auto lines = readLineStyles(r, version);
    b.setStyles(std::move(fills), std::move(lines));
    r.align();
    // The widths of the style numbers in the records that follow, until a record with new styles
    // replaces them.
    const int fillBits = int(r.ub(4));
    const int lineBits = int(r.ub(4));
    b.readRecords(r, fillBits, lineBits, false);
    // Files the edges gathered since the last style change; without it a shape with one set of
    // styles would have no layers.
    b.flush();
    def.layers = std::move(b.layers);
    return def;
}

// Glyphs begin directly with the two bit widths, with no bounds or styles before them. The outline
// comes back as one even-odd path, so inner contours such as the hole of an O stay empty.
QPainterPath parseGlyph(Reader& r, Budget& budget) {
    ShapeBuilder b(1, budget, Qt::OddEvenFill);
    b.glyphMode_ = true;
    const int fillBits = int(r.ub(4));
    const int lineBits = int(r.ub(4));
    b.readRecords(r, fillBits, lineBits, true);
    return b.glyphPath();
}

}  // namespace qv::swf
