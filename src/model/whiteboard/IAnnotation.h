#pragma once
// One whiteboard annotation: a drawing or text that the presenter put on a slide, described by
// the server's shape records and drawn in percent of the canvas.

#include <QString>
#include <memory>
#include <optional>

#include "model/whiteboard/DrawingElement.h"

class IWhiteboardCanvas;

class IAnnotation {
public:
    virtual ~IAnnotation() = default;

    virtual QString type() const = 0;
    virtual QString anID() const = 0;
    virtual QString status() const = 0;
    virtual double color() const = 0;
    // Takes over the values of a later record of the same annotation. False, and nothing
    // changes, when the other has another id or is another kind of annotation.
    virtual bool update(const IAnnotation& other) = 0;
    // A percentage of size, in pixels.
    virtual double denormalize(double value, double size) const = 0;
    // Makes the annotation's element on first use, gives it the current look and place, and
    // adds it to the canvas unless it is there.
    virtual void draw(IWhiteboardCanvas& canvas, double zoom) = 0;
    virtual void remove(IWhiteboardCanvas& canvas) = 0;

    // What draw() puts on a canvas of that size at that zoom; none for what draws nothing.
    virtual std::optional<DrawingElement> geometry(double canvasWidth, double canvasHeight, double zoom) const = 0;
    // The element on the canvas, null before the first drawing.
    virtual DrawingElementPtr element() const = 0;
};

using AnnotationPtr = std::shared_ptr<IAnnotation>;

// A record's colour number as 0xRRGGBB: the number's whole part taken modulo 2^32, as the
// server's own clients read it, then its low 24 bits. Not-finite numbers give black.
quint32 annotationColorToRgb(double color);
