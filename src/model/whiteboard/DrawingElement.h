#pragma once
// What annotations and the cursor dot leave on a drawing surface: plain records that a painter
// (a Qt Quick canvas, or an image in a test) reads when it paints. An element's identity is its
// address: drawing an annotation again rewrites the record it already put on the surface.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

struct StrokeStyle {
    quint32 color = 0;  // 0xRRGGBB
    double weight = 1;
    double alpha = 1;
    bool operator==(const StrokeStyle&) const = default;
};

struct FillStyle {
    quint32 color = 0;  // 0xRRGGBB
    double alpha = 1;
    bool operator==(const FillStyle&) const = default;
};

struct DrawingElement {
    enum class Kind { Path, Rectangle, Ellipse, Line, Triangle, Text };

    Kind kind = Kind::Path;
    // Path: its vertices in order (one vertex draws nothing). Line: its two ends. Triangle: the
    // closed outline's three corners. Empty for the other kinds.
    std::vector<QPointF> points;
    // Rectangle, ellipse, triangle and text: the box. Width and height keep their signs: a
    // shape dragged up or to the left has a negative width or height.
    QRectF box;
    StrokeStyle stroke;
    std::optional<FillStyle> fill;

    // Text only. Always plain text: a painter must never read it as markup.
    QString text;
    QString fontFamily;
    double fontSize = 0;
    quint32 textColor = 0;  // 0xRRGGBB
    bool alignTop = true;

    bool operator==(const DrawingElement&) const = default;
};

using DrawingElementPtr = std::shared_ptr<DrawingElement>;

// The three corners of a triangle drawn in a box: the middle of the top edge, the bottom-right
// corner and the bottom-left corner (the outline closes back to the first).
inline std::vector<QPointF> triangleOutline(const QRectF& box) {
    const double l = box.x(), t = box.y(), w = box.width(), h = box.height();
    return {QPointF(l + w / 2, t), QPointF(l + w, t + h), QPointF(l, t + h)};
}

// A surface that holds drawing elements, stacked in the order they were added.
class IDrawingGroup {
public:
    virtual ~IDrawingGroup() = default;
    // Current size in pixels.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual bool containsElement(const DrawingElementPtr& element) const = 0;
    // Puts the element above those already there. Callers add only what is not there.
    virtual DrawingElementPtr addElement(const DrawingElementPtr& element) = 0;
    // Callers remove only what is there.
    virtual DrawingElementPtr removeElement(const DrawingElementPtr& element) = 0;
};

// Makes the element on first use, gives it the record, and puts it on the group unless it is
// there already (drawing again only restyles and moves it).
inline void placeElement(DrawingElementPtr& element, DrawingElement record, IDrawingGroup& group) {
    if (!element) element = std::make_shared<DrawingElement>();
    *element = std::move(record);
    if (!group.containsElement(element)) group.addElement(element);
}

// Takes the element off the group when it is on it; an element never made, or not there, is
// left alone.
inline void takeOffElement(const DrawingElementPtr& element, IDrawingGroup& group) {
    if (element && group.containsElement(element)) group.removeElement(element);
}
