#pragma once
// The drawing surface over the slide on the presentation page. Annotations turn percentages
// into pixels against its width and height, the slide's size as fitted on the page.

#include <functional>

#include "core/view/IView.h"
#include "model/whiteboard/DrawingElement.h"

class IWhiteboardCanvas : public IView, public IDrawingGroup {
public:
    using ResizeCallback = std::function<void(double zoom)>;

    ~IWhiteboardCanvas() override = default;
    virtual void removeAllElements() = 0;
    // Called with the zoom one frame after the canvas has been moved or resized; an empty
    // callback stops the calls.
    virtual void setResizeCallback(ResizeCallback callback) = 0;
};
