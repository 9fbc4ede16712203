/*
 * Turns drawing records into QPainter calls and keeps the list of records that a layer shows. The
 * free function does the painting from a plain list, so it works without an item; the layer passes
 * it its own records from paint(). Adding, removing, clearing and even asking for a record
 * schedule a repaint, and list order is stacking order, with later records on top.
 */
#include "view/navigation/pages/presentation/whiteboard/DrawingLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QTextOption>
#include <algorithm>

#include "view/navigation/pages/presentation/SlidePicture.h"

namespace {

QColor colorOf(quint32 rgb, double alpha) {
    // The mask keeps the low 24 bits, so opacity comes from the alpha argument alone.
    QColor c = QColor::fromRgb(rgb & 0xFFFFFF);
    c.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return c;
}

QPen penOf(const StrokeStyle& s) {
    QPen pen(colorOf(s.color, s.alpha));
    // A width of 0 is Qt's cosmetic pen, which still draws a line one pixel wide.
    pen.setWidthF(std::max(0.0, s.weight));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QBrush brushOf(const std::optional<FillStyle>& f) {
    return f ? QBrush(colorOf(f->color, f->alpha)) : QBrush(Qt::NoBrush);
}

}  // namespace

void paintDrawingElements(QPainter& painter, const std::vector<DrawingElementPtr>& elements) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DrawingElementPtr& e : elements) {
        if (!e) continue;
        painter.setPen(penOf(e->stroke));
        painter.setBrush(brushOf(e->fill));
        switch (e->kind) {
        case DrawingElement::Kind::Path:
            // Records whose point count does not suit their kind are skipped, here and in the line
            // and triangle cases.
            if (e->points.size() > 1) painter.drawPolyline(e->points.data(), static_cast<int>(e->points.size()));
            break;
        case DrawingElement::Kind::Line:
            if (e->points.size() == 2) painter.drawLine(e->points[0], e->points[1]);
            break;
        // A box may have a negative width or height; normalizing swaps its edges so that both are
        // positive.
        case DrawingElement::Kind::Rectangle: painter.drawRect(e->box.normalized()); break;
        case DrawingElement::Kind::Ellipse: painter.drawEllipse(e->box.normalized()); break;
        case DrawingElement::Kind::Triangle:
            if (e->points.size() == 3) painter.drawPolygon(e->points.data(), 3);
            break;
        case DrawingElement::Kind::Text: {
            QFont font(e->fontFamily.isEmpty() ? QStringLiteral("Sans") : e->fontFamily);
            // Rounds to the nearest pixel, so 13.6 gives 14, and keeps at least 1 because Qt
            // rejects a pixel size of 0.
            font.setPixelSize(std::max(1, static_cast<int>(e->fontSize + 0.5)));
            painter.setFont(font);
            // Replaces the stroke pen set above: text is drawn opaque in its own colour.
            painter.setPen(colorOf(e->textColor, 1));
            QTextOption option((e->alignTop ? Qt::AlignTop : Qt::AlignVCenter) | Qt::AlignLeft);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            // drawText with a QTextOption never reads markup: the text stays plain.
            painter.drawText(e->box.normalized(), e->text, option);
            break;
        }
        }
    }
}

DrawingLayer::DrawingLayer(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

bool DrawingLayer::containsElement(const DrawingElementPtr& e) const {
    // The interface makes this query const, but update() is not, hence the cast.
    const_cast<DrawingLayer*>(this)->update();
    return e && std::find(elements_.begin(), elements_.end(), e) != elements_.end();
}

DrawingElementPtr DrawingLayer::addElement(const DrawingElementPtr& e) {
    // Duplicates are not checked: a record added twice is painted twice, and one removeElement()
    // call takes out both entries. Null is left out of the list and returned as it came.
    if (e) elements_.push_back(e);
    update();
    return e;
}

DrawingElementPtr DrawingLayer::removeElement(const DrawingElementPtr& e) {
    std::erase(elements_, e);
    update();
    return e;
}

void DrawingLayer::removeAllElements() {
    elements_.clear();
    update();
}

void DrawingLayer::paint(QPainter* painter) { paintDrawingElements(*painter, elements_); }

void DrawingLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize device = SlidePicture::textureSize(newGeometry.size(), ratio);
    // The cap is applied in device pixels and then divided back by the ratio: 5000 by 2500 at
    // ratio 2 is 10000 by 5000, capped to 4096 by 2048, and set as 2048 by 1024.
    setTextureSize(QSize(static_cast<int>(device.width() / ratio), static_cast<int>(device.height() / ratio)));
}
