/*
 * Turns a relative cursor position into a translucent dot and keeps one element pointer for it,
 * which drawing and removal share.
 */
#include "model/presentation/CursorIndicator.h"

std::optional<DrawingElement> CursorIndicator::dotGeometry(double x, double y, double w, double h) {
    // Written so that NaN fails the test too.
    if (!(x >= 0 && x <= 1 && y >= 0 && y <= 1)) return std::nullopt;
    DrawingElement e;
    e.kind = DrawingElement::Kind::Ellipse;
    // The box starts at its top left corner, so half the size is taken off: x = 0.5 on a width of
    // 200 spans 95 to 105.
    e.box = QRectF(x * w - SIZE / 2, y * h - SIZE / 2, SIZE, SIZE);
    e.stroke = StrokeStyle{COLOR, 1, ALPHA};
    e.fill = FillStyle{COLOR, ALPHA};
    return e;
}

void CursorIndicator::draw(IDrawingGroup& group, double x, double y) {
    auto g = dotGeometry(x, y, group.width(), group.height());
    if (!g) {
        takeOffElement(dot_, group);
        return;
    }
    placeElement(dot_, std::move(*g), group);
}

void CursorIndicator::remove(IDrawingGroup& group) { takeOffElement(dot_, group); }
