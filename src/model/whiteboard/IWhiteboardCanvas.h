#pragma once
// The drawing surface over the slide on the presentation page. Annotations turn percentages
// into pixels against its width and height, the slide's size as fitted on the page. It is also
// the canvas's view interface (its mediator ends it with dispose()), declared here so that the
// model that draws on it needs nothing of the view layer.

#include <functional>

#include "model/whiteboard/DrawingElement.h"

class IWhiteboardCanvas : public IDrawingGroup {
public:
    using ResizeCallback = std::function<void(double zoom)>;

    ~IWhiteboardCanvas() override = default;
    virtual void dispose() = 0;
    virtual void removeAllElements() = 0;
    // Called with the zoom one frame after the canvas has been moved or resized; an empty
    // callback stops the calls.
    virtual void setResizeCallback(ResizeCallback callback) = 0;
};
