/*
 * Builds a whiteboard annotation from a loosely typed record, or returns null when a needed value
 * is missing or malformed. createAnnotation() checks type, id and status first, then reads the
 * fields of that kind through one Reader. The Reader does not stop at a bad value: it clears ok_
 * and goes on, so ok() has to be asked after the last field that can fail and before the
 * annotation is built.
 */
#include "util/AnnotationUtil.h"

#include <cmath>
#include <limits>
#include <vector>

#include "model/whiteboard/Annotation.h"
#include "model/whiteboard/AnnotationType.h"
#include "model/whiteboard/TextAnnotation.h"

namespace {

// Booleans and strings do not count, although QVariant could convert them to a double.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

// Reads the numbers and texts of one record, remembering whether any of them was malformed.
class Reader {
public:
    // Keeps a reference, so the map must outlive the Reader.
    explicit Reader(const QVariantMap& r) : r_(r) {}

    bool ok() const { return ok_; }

    QString text(const QString& key) const {
        const QVariant v = r_.value(key);
        return v.isNull() ? QString() : v.toString();
    }

    // A number the drawing uses: missing counts as 0, anything else must be a finite number.
    double number(const QString& key) {
        const QVariant v = r_.value(key);
        if (v.isNull()) return 0;
        const double d = toNumber(v);
        if (!std::isfinite(d)) ok_ = false;
        // The 0 given for a malformed value only lets the reading go on; the cleared ok_ makes the
        // caller discard the record.
        return std::isfinite(d) ? d : 0;
    }

    // A number that is only kept: whatever it is, it never spoils the record.
    double keptNumber(const QString& key) const {
        const QVariant v = r_.value(key);
        // This can be NaN or infinite, so it must not enter the drawing arithmetic.
        return v.isNull() ? 0 : toNumber(v);
    }

    bool flag(const QString& key) const {
        const QVariant v = r_.value(key);
        // By QVariant's rules a string is false when it is empty, "0" or "false", and true
        // otherwise.
        return !v.isNull() && v.toBool();
    }

    std::vector<double> points() {
        const QVariant v = r_.value(QStringLiteral("points"));
        // A missing list fails here too, unlike a missing number, which counts as 0.
        if (v.typeId() != QMetaType::QVariantList && v.typeId() != QMetaType::QStringList) {
            ok_ = false;
            return {};
        }
        const QVariantList list = v.toList();
        // Coordinates come in x, y pairs: 4 numbers make two points, while 5 spoil the record.
        if (list.isEmpty() || list.size() % 2 != 0) ok_ = false;
        std::vector<double> out;
        out.reserve(static_cast<std::size_t>(list.size()));
        for (const QVariant& p : list) {
            // A null entry is malformed rather than 0, which would put the point on the canvas
            // edge.
            const double d = p.isNull() ? std::numeric_limits<double>::quiet_NaN() : toNumber(p);
            if (!std::isfinite(d)) ok_ = false;
            out.push_back(d);
        }
        return out;
    }

private:
    static double toNumber(const QVariant& v) {
        if (isNumber(v)) return v.toDouble();
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            // "12.5" with spaces around it reads as 12.5, while "12px" ends as NaN. Texts such as
            // "inf" do parse, so the callers test the result for being finite.
            const double d = v.toString().trimmed().toDouble(&ok);
            if (ok) return d;
        }
        return std::numeric_limits<double>::quiet_NaN();
    }

    const QVariantMap& r_;
    bool ok_ = true;
};

}  // namespace

AnnotationPtr AnnotationUtil::createAnnotation(const QVariantMap& record) {
    Reader in(record);
    const QString type = in.text(QStringLiteral("type"));
    const QString id = in.text(QStringLiteral("id"));
    const QString status = in.text(QStringLiteral("status"));
    // Later records find their annotation by id, so one without an id is refused; a missing
    // whiteboardId is accepted as empty text.
    if (type.isEmpty() || id.isEmpty() || status.isEmpty()) return nullptr;
    const QString whiteboardId = in.text(QStringLiteral("whiteboardId"));

    if (type == AnnotationType::TEXT) {
        TextAnnotation::Values v;
        v.type = type;
        v.anID = id;
        v.whiteboardID = whiteboardId;
        v.status = status;
        v.fontColor = in.number(QStringLiteral("fontColor"));
        v.fontSize = in.number(QStringLiteral("fontSize"));
        v.calcedFontSize = in.keptNumber(QStringLiteral("calcedFontSize"));
        v.dataPoints = in.text(QStringLiteral("dataPoints"));
        v.textBoxHeight = in.number(QStringLiteral("textBoxHeight"));
        v.textBoxWidth = in.number(QStringLiteral("textBoxWidth"));
        v.x = in.number(QStringLiteral("x"));
        v.y = in.number(QStringLiteral("y"));
        v.text = in.text(QStringLiteral("text"));
        if (!in.ok()) return nullptr;
        return std::make_shared<TextAnnotation>(std::move(v));
    }

    const bool known = type == AnnotationType::PENCIL || type == AnnotationType::RECTANGLE ||
                       type == AnnotationType::TRIANGLE || type == AnnotationType::ELLIPSE ||
                       type == AnnotationType::LINE;
    // Unknown types leave before their other fields are read, and the last return below can rely
    // on the type being a line.
    if (!known) return nullptr;

    const double color = in.number(QStringLiteral("color"));
    const double thickness = in.number(QStringLiteral("thickness"));
    const bool transparency = in.flag(QStringLiteral("transparency"));
    std::vector<double> points = in.points();
    if (!in.ok()) return nullptr;

    if (type == AnnotationType::PENCIL)
        return std::make_shared<PencilAnnotation>(id, whiteboardId, status, color, thickness, transparency,
                                                  std::move(points));
    // The square and circle flags are read after the ok() check because flag() never clears ok_.
    if (type == AnnotationType::RECTANGLE)
        return std::make_shared<RectangleAnnotation>(id, whiteboardId, status, color, thickness, transparency,
                                                     std::move(points), in.flag(QStringLiteral("square")));
    if (type == AnnotationType::TRIANGLE)
        return std::make_shared<TriangleAnnotation>(id, whiteboardId, status, color, thickness, transparency,
                                                    std::move(points));
    if (type == AnnotationType::ELLIPSE)
        return std::make_shared<EllipseAnnotation>(id, whiteboardId, status, color, thickness, transparency,
                                                   std::move(points), in.flag(QStringLiteral("circle")));
    return std::make_shared<LineAnnotation>(id, whiteboardId, status, color, thickness, transparency,
                                            std::move(points));
}
