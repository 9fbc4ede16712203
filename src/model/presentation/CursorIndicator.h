#pragma once
// The dot that marks the presenter's cursor on the slide.

#include <optional>

#include "model/whiteboard/DrawingElement.h"

class CursorIndicator {
public:
    static constexpr double SIZE = 10;
    static constexpr quint32 COLOR = 0xFF0000;
    static constexpr double ALPHA = 0.6;

    // The dot centred on (x, y), fractions of a group of that size; none when the point lies
    // off the group (below 0 or above 1, or not a number), as the -1 of "no cursor yet" does.
    static std::optional<DrawingElement> dotGeometry(double x, double y, double groupWidth, double groupHeight);

    // Places the dot on the group, or takes it off when the point lies outside.
    void draw(IDrawingGroup& group, double x, double y);
    void remove(IDrawingGroup& group);
    DrawingElementPtr element() const { return dot_; }

private:
    DrawingElementPtr dot_;
};
