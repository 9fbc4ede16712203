/*
 * Turns whiteboard shape records into drawing elements. draw() asks geometry() for a record; that
 * converts the percent points to pixels, sets the stroke, and leaves the kind, points or box to
 * the subclass's shape(). The result overwrites the one element the annotation keeps, so a later
 * draw moves what is already on the canvas. update() works from the base class down: a level
 * copies its own fields only after the level above has accepted the other record, and the canvas
 * shows the change at the next draw().
 */
#include "model/whiteboard/Annotation.h"

#include <cmath>
#include <typeinfo>

#include "model/whiteboard/AnnotationType.h"
#include "model/whiteboard/IWhiteboardCanvas.h"

quint32 annotationColorToRgb(double color) {
    if (!std::isfinite(color)) return 0;
    // The modulo is taken while the number is still a double, because casting a double outside the
    // integer's range is undefined. For example 16711680.9 becomes 16711680, which is 0xFF0000,
    // and -1 wraps to 4294967295, whose low 24 bits are 0xFFFFFF.
    double m = std::fmod(std::trunc(color), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<quint32>(static_cast<quint64>(m) & 0xFFFFFFu) & 0xFFFFFFu;
}

Annotation::Annotation(QString type, QString anID, QString whiteboardID, QString status, double color)
    : type_(std::move(type)),
      anID_(std::move(anID)),
      whiteboardID_(std::move(whiteboardID)),
      status_(std::move(status)),
      color_(color) {}

bool Annotation::sameAnnotation(const IAnnotation& other) const {
    // typeid compares the most derived classes, which is what makes the static_casts in the
    // subclasses' update() valid. An annotation does not match itself, so updating it from itself
    // returns false.
    return &other != this && typeid(other) == typeid(*this) && other.anID() == anID_;
}

bool Annotation::update(const IAnnotation& other) {
    if (!sameAnnotation(other)) return false;
    // Id, type, whiteboard and status keep their first values.
    color_ = other.color();
    return true;
}

ShapeAnnotation::ShapeAnnotation(QString type, QString anID, QString whiteboardID, QString status, double color,
                                 double thickness, bool transparency, std::vector<double> points)
    : Annotation(std::move(type), std::move(anID), std::move(whiteboardID), std::move(status), color),
      thickness_(thickness),
      transparency_(transparency),
      points_(std::move(points)) {}

bool ShapeAnnotation::update(const IAnnotation& other) {
    if (!Annotation::update(other)) return false;
    const auto& o = static_cast<const ShapeAnnotation&>(other);
    thickness_ = o.thickness_;
    transparency_ = o.transparency_;
    points_ = o.points_;
    return true;
}

std::optional<DrawingElement> ShapeAnnotation::geometry(double w, double h, double zoom) const {
    // A last x without its y is not a point.
    std::vector<QPointF> pixels;
    pixels.reserve(points_.size() / 2);
    // On an 800 by 600 canvas the points 10, 20, 50, 60 become (80, 120) and (400, 360). Testing i
    // + 1 also avoids a subtraction that would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < points_.size(); i += 2)
        pixels.emplace_back(denormalize(points_[i], w), denormalize(points_[i + 1], h));
    // The shapes read the first and last pixel, so shape() must not be called without one.
    if (pixels.empty()) return std::nullopt;

    DrawingElement e;
    e.stroke = StrokeStyle{annotationColorToRgb(color_), thickness_ * zoom, 1.0};
    shape(e, pixels);
    return e;
}

void ShapeAnnotation::draw(IWhiteboardCanvas& canvas, double zoom) {
    auto g = geometry(canvas.width(), canvas.height(), zoom);
    if (!g) return;
    placeElement(element_, std::move(*g), canvas);
}

void ShapeAnnotation::remove(IWhiteboardCanvas& canvas) { takeOffElement(element_, canvas); }

// Only the two end points count. From (400, 300) to (100, 200) the box starts at (400, 300) with
// width -300 and height -100.
QRectF ShapeAnnotation::spanBox(const std::vector<QPointF>& p) {
    const QPointF& a = p.front();
    const QPointF& b = p.back();
    return QRectF(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
}

// The thickness is cut before the zoom is applied: 2.7 is stored as 2, and at zoom 1.5 the stroke
// weight is 3.
PencilAnnotation::PencilAnnotation(QString anID, QString whiteboardID, QString status, double color, double thickness,
                                   bool transparency, std::vector<double> points)
    : ShapeAnnotation(AnnotationType::PENCIL, std::move(anID), std::move(whiteboardID), std::move(status), color,
                      std::trunc(thickness), transparency, std::move(points)) {}

void PencilAnnotation::shape(DrawingElement& e, const std::vector<QPointF>& pixels) const {
    e.kind = DrawingElement::Kind::Path;
    e.points = pixels;
}

RectangleAnnotation::RectangleAnnotation(QString anID, QString whiteboardID, QString status, double color,
                                         double thickness, bool transparency, std::vector<double> points, bool square)
    : ShapeAnnotation(AnnotationType::RECTANGLE, std::move(anID), std::move(whiteboardID), std::move(status), color,
                      std::trunc(thickness), transparency, std::move(points)),
      square_(square) {}

bool RectangleAnnotation::update(const IAnnotation& other) {
    if (!ShapeAnnotation::update(other)) return false;
    square_ = static_cast<const RectangleAnnotation&>(other).square_;
    return true;
}

void RectangleAnnotation::shape(DrawingElement& e, const std::vector<QPointF>& pixels) const {
    e.kind = DrawingElement::Kind::Rectangle;
    e.box = spanBox(pixels);
    // The dragged height is dropped: a box of 320 by 240 becomes 320 by 320.
    if (square_) e.box.setHeight(e.box.width());
}

TriangleAnnotation::TriangleAnnotation(QString anID, QString whiteboardID, QString status, double color,
                                       double thickness, bool transparency, std::vector<double> points)
    : ShapeAnnotation(AnnotationType::TRIANGLE, std::move(anID), std::move(whiteboardID), std::move(status), color,
                      std::trunc(thickness), transparency, std::move(points)) {}

void TriangleAnnotation::shape(DrawingElement& e, const std::vector<QPointF>& pixels) const {
    e.kind = DrawingElement::Kind::Triangle;
    e.box = spanBox(pixels);
    // A box at (80, 120) of 320 by 240 gives the corners (240, 120), (400, 360) and (80, 360).
    e.points = triangleOutline(e.box);
}

LineAnnotation::LineAnnotation(QString anID, QString whiteboardID, QString status, double color, double thickness,
                               bool transparency, std::vector<double> points)
    : ShapeAnnotation(AnnotationType::LINE, std::move(anID), std::move(whiteboardID), std::move(status), color,
                      std::trunc(thickness), transparency, std::move(points)) {}

void LineAnnotation::shape(DrawingElement& e, const std::vector<QPointF>& pixels) const {
    e.kind = DrawingElement::Kind::Line;
    // Points in between are ignored; a single point gives a line whose two ends coincide.
    e.points = {pixels.front(), pixels.back()};
}

EllipseAnnotation::EllipseAnnotation(QString anID, QString whiteboardID, QString status, double color, double thickness,
                                     bool transparency, std::vector<double> points, bool circle)
    : ShapeAnnotation(AnnotationType::ELLIPSE, std::move(anID), std::move(whiteboardID), std::move(status), color,
                      thickness, transparency, std::move(points)),
      circle_(circle) {}

bool EllipseAnnotation::update(const IAnnotation& other) {
    if (!ShapeAnnotation::update(other)) return false;
    circle_ = static_cast<const EllipseAnnotation&>(other).circle_;
    return true;
}

void EllipseAnnotation::shape(DrawingElement& e, const std::vector<QPointF>& pixels) const {
    e.kind = DrawingElement::Kind::Ellipse;
    e.box = spanBox(pixels);
    if (circle_) e.box.setHeight(e.box.width());
}
