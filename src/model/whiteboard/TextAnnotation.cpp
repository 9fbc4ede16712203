/*
 * Draws a text box by building a fresh record from the stored values and the canvas size, then
 * writing it into the one element the annotation keeps. A changed value therefore shows only after
 * the next draw().
 */
#include "model/whiteboard/TextAnnotation.h"

#include <typeinfo>

#include "model/whiteboard/IWhiteboardCanvas.h"

TextAnnotation::TextAnnotation(Values values) : v_(std::move(values)) {}

bool TextAnnotation::update(const IAnnotation& other) {
    // The exact class match makes the cast below valid; the object itself is refused too.
    if (&other == this || typeid(other) != typeid(*this) || other.anID() != v_.anID) return false;
    const Values& o = static_cast<const TextAnnotation&>(other).v_;
    // The id and the whiteboard stay; everything the text shows is taken over.
    v_.type = o.type;
    v_.status = o.status;
    v_.fontColor = o.fontColor;
    v_.fontSize = o.fontSize;
    v_.calcedFontSize = o.calcedFontSize;
    v_.dataPoints = o.dataPoints;
    v_.textBoxHeight = o.textBoxHeight;
    v_.textBoxWidth = o.textBoxWidth;
    v_.x = o.x;
    v_.y = o.y;
    v_.text = o.text;
    return true;
}

std::optional<DrawingElement> TextAnnotation::geometry(double w, double h, double zoom) const {
    DrawingElement e;
    e.kind = DrawingElement::Kind::Text;
    e.box = QRectF(denormalize(v_.x, w), denormalize(v_.y, h), denormalize(v_.textBoxWidth, w),
                   denormalize(v_.textBoxHeight, h));
    e.text = v_.text;
    e.fontFamily = FONT_FAMILY;
    // A size of 12 at zoom 1.5 gives 18; calcedFontSize takes no part.
    e.fontSize = v_.fontSize * zoom;
    e.textColor = annotationColorToRgb(v_.fontColor);
    e.stroke = StrokeStyle{e.textColor, 0, 1.0};
    e.alignTop = true;
    return e;
}

void TextAnnotation::draw(IWhiteboardCanvas& canvas, double zoom) {
    // geometry() returns a record in every case here, so it is dereferenced unchecked.
    placeElement(element_, *geometry(canvas.width(), canvas.height(), zoom), canvas);
}

void TextAnnotation::remove(IWhiteboardCanvas& canvas) { takeOffElement(element_, canvas); }
