#pragma once

#include <vector>

#include "model/whiteboard/IAnnotation.h"

// Base of the five shapes: the values every record has. Draws nothing of its own.
class Annotation : public IAnnotation {
public:
    Annotation(QString type, QString anID, QString whiteboardID, QString status, double color);

    QString type() const override { return type_; }
    QString anID() const override { return anID_; }
    QString whiteboardID() const { return whiteboardID_; }
    QString status() const override { return status_; }
    double color() const override { return color_; }

    bool update(const IAnnotation& other) override;
    double denormalize(double value, double size) const override { return value * size / 100; }
    void draw(IWhiteboardCanvas&, double) override {}
    void remove(IWhiteboardCanvas&) override {}
    std::optional<DrawingElement> geometry(double, double, double) const override { return std::nullopt; }
    DrawingElementPtr element() const override { return nullptr; }

protected:
    // Same id and same class: the only records an annotation takes over.
    bool sameAnnotation(const IAnnotation& other) const;

    QString type_;
    QString anID_;
    QString whiteboardID_;
    QString status_;
    double color_;
};

// A stroked shape through the record's points (x0, y0, x1, y1, ... in percent of the canvas).
class ShapeAnnotation : public Annotation {
public:
    ShapeAnnotation(QString type, QString anID, QString whiteboardID, QString status, double color, double thickness,
                    bool transparency, std::vector<double> points);

    double thickness() const { return thickness_; }
    bool transparency() const { return transparency_; }
    const std::vector<double>& points() const { return points_; }

    bool update(const IAnnotation& other) override;
    void draw(IWhiteboardCanvas& canvas, double zoom) override;
    void remove(IWhiteboardCanvas& canvas) override;
    std::optional<DrawingElement> geometry(double canvasWidth, double canvasHeight, double zoom) const override;
    DrawingElementPtr element() const override { return element_; }

protected:
    // Fills in the kind-specific part (kind, points or box) from every point in pixels; there
    // is always at least one.
    virtual void shape(DrawingElement& e, const std::vector<QPointF>& pixels) const = 0;
    // The box from the first to the last point, signs kept.
    static QRectF spanBox(const std::vector<QPointF>& pixels);

    double thickness_;
    bool transparency_;
    std::vector<double> points_;
    DrawingElementPtr element_;
};

class PencilAnnotation : public ShapeAnnotation {
public:
    PencilAnnotation(QString anID, QString whiteboardID, QString status, double color, double thickness,
                     bool transparency, std::vector<double> points);

protected:
    void shape(DrawingElement& e, const std::vector<QPointF>& pixels) const override;
};

class RectangleAnnotation : public ShapeAnnotation {
public:
    RectangleAnnotation(QString anID, QString whiteboardID, QString status, double color, double thickness,
                        bool transparency, std::vector<double> points, bool square);
    bool square() const { return square_; }
    bool update(const IAnnotation& other) override;

protected:
    void shape(DrawingElement& e, const std::vector<QPointF>& pixels) const override;

private:
    bool square_;
};

class TriangleAnnotation : public ShapeAnnotation {
public:
    TriangleAnnotation(QString anID, QString whiteboardID, QString status, double color, double thickness,
                       bool transparency, std::vector<double> points);

protected:
    void shape(DrawingElement& e, const std::vector<QPointF>& pixels) const override;
};

class LineAnnotation : public ShapeAnnotation {
public:
    LineAnnotation(QString anID, QString whiteboardID, QString status, double color, double thickness,
                   bool transparency, std::vector<double> points);

protected:
    void shape(DrawingElement& e, const std::vector<QPointF>& pixels) const override;
};

// Keeps its thickness as a real number; the other four cut it to a whole one.
class EllipseAnnotation : public ShapeAnnotation {
public:
    EllipseAnnotation(QString anID, QString whiteboardID, QString status, double color, double thickness,
                      bool transparency, std::vector<double> points, bool circle);
    bool circle() const { return circle_; }
    bool update(const IAnnotation& other) override;

protected:
    void shape(DrawingElement& e, const std::vector<QPointF>& pixels) const override;

private:
    bool circle_;
};
