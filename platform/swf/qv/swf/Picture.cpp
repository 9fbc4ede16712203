/*
 * Replays a list of drawing operations on a QPainter, fitting a frame measured in twips to a
 * target rectangle. paint builds one base transform and walks the operations in order; those that
 * draw set their transform afresh from it, so position never depends on the operation before,
 * while clips nest through save and restore. Text fields go through drawBox, which relies on the
 * transform paint has just set. Clip pushes and pops must come in pairs, or the closing restore
 * meets the wrong state.
 */
#include "qv/swf/Internal.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace qv::swf {

Picture::Picture() = default;
Picture::~Picture() = default;

size_t Picture::opCount() const { return ops_.size(); }

namespace {

double scaleOf(const QTransform& t) { return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21())); }

void drawBox(QPainter* p, const Op& op) {
    const EditBox& box = *op.box;
    if (box.border) {
        // A one-pixel frame on whole device pixels, as text fields are drawn on screen.
        const QRectF device = p->worldTransform().mapRect(box.bounds) & QRectF(-1e6, -1e6, 2e6, 2e6);
        // The cut above keeps far-off coordinates within the range of int. A rotated field gets
        // its upright bounding box.
        const QRect r = device.toRect();
        p->save();
        p->resetTransform();
        p->setRenderHint(QPainter::Antialiasing, false);
        p->fillRect(r, op.fillColor);
        p->setPen(QPen(op.borderColor, 0));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r);
        p->restore();
    }
    if (box.text.isEmpty()) return;
    // The field keeps a two-pixel gutter inside its bounds, as the format's players do.
    constexpr double gutter = 40;
    QRectF r = box.bounds.adjusted(gutter + box.leftMargin + box.indent, gutter, -gutter - box.rightMargin, -gutter);
    if (r.width() <= 0 || r.height() <= 0) return;
    QFont font;
    // The painter's unit here is the twip, so 240 comes out as 12 pixels at natural size. Qt
    // refuses a pixel size of zero, hence the floor of 1.
    font.setPixelSize(std::max(1, int(std::lround(box.fontHeight))));
    p->setFont(font);
    p->setPen(op.boxColor);
    QTextOption opt;
    opt.setAlignment(box.align == 1   ? Qt::AlignRight
                     : box.align == 2 ? Qt::AlignHCenter
                     : box.align == 3 ? Qt::AlignJustify
                                      : Qt::AlignLeft);
    opt.setWrapMode(box.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    p->save();
    p->setClipRect(box.bounds, Qt::IntersectClip);
    p->drawText(r, box.multiline || box.wordWrap ? box.text : box.text.section(QLatin1Char('\n'), 0, 0), opt);
    p->restore();
}

}  // namespace

void Picture::paint(QPainter* p, const QRectF& target) const {
    if (!p || target.isEmpty() || frame_.isEmpty()) return;
    p->save();
    const QTransform device = p->worldTransform();
    p->setClipRect(target, Qt::IntersectClip);
    p->fillRect(target, background_);
    p->setRenderHint(QPainter::Antialiasing, true);
    const double sx = target.width() / frame_.width();
    const double sy = target.height() / frame_.height();
    // Qt applies the left factor first. For a frame 11000 wide at 0 and a target 550 wide at 10,
    // sx is 0.05 and x = 5500 lands on 285, before the caller's own transform.
    const QTransform base =
        QTransform(sx, 0, 0, sy, target.x() - frame_.x() * sx, target.y() - frame_.y() * sy) * device;
    for (const Op& op : ops_) {
        switch (op.kind) {
        case Op::PushClip:
            p->save();
            // No op.m takes part, so a clip path must already be in frame coordinates.
            p->setTransform(base);
            p->setClipPath(op.path, Qt::IntersectClip);
            break;
        case Op::PopClip: p->restore(); break;
        case Op::Fill:
            p->setTransform(op.m * base);
            p->setRenderHint(QPainter::SmoothPixmapTransform, op.smooth);
            p->fillPath(op.path, op.brush);
            break;
        case Op::Stroke: {
            const QTransform t = op.m * base;
            p->setTransform(t);
            // A copy, because the stored width must survive for painting at other scales. Width 0
            // is Qt's cosmetic pen, one pixel wide under any transform.
            QPen pen = op.pen;
            // Lines never get thinner than one device pixel.
            if (pen.widthF() * scaleOf(t) < 1.0) pen.setWidthF(0);
            p->strokePath(op.path, pen);
            break;
        }
        case Op::Image: {
            p->setTransform(op.m * base);
            p->save();
            p->setClipPath(op.path, Qt::IntersectClip);
            // The clip set under the shape's transform stays where it is; imageM then takes bitmap
            // pixels to shape coordinates.
            p->setTransform(op.imageM * op.m * base);
            p->setRenderHint(QPainter::SmoothPixmapTransform, op.smooth);
            p->drawImage(QPointF(0, 0), op.image);
            p->restore();
            break;
        }
        case Op::Text:
            p->setTransform(op.m * base);
            drawBox(p, op);
            break;
        }
    }
    p->restore();
}

}  // namespace qv::swf
