#pragma once

#include <memory>

#include "core/view/IView.h"
#include "model/presentation/Slide.h"
#include "model/whiteboard/DrawingElement.h"
#include "qv/signals/Signal.h"

// A horizontal swipe over the slide: -1 toward the left, +1 toward the right.
class SlideSwipeSignal : public qv::Signal<int> {};
// The slide picture has finished rendering the document it was given.
class SlideRenderedSignal : public qv::Signal<> {};
// `content` has been laid out at a new size.
class SlideAreaChangedSignal : public qv::Signal<> {};

// The presentation page: `content` (the slide area), `viewport` inside it (the window onto the
// viewed region, on which the cursor dot is drawn), the slide picture and the whiteboard canvas
// inside the viewport.
class IPresentationView : public IView {
public:
    virtual ~IPresentationView() = default;

    virtual double contentWidth() const = 0;
    virtual double contentHeight() const = 0;
    virtual IDrawingGroup& viewport() = 0;
    virtual void setViewportGeometry(double x, double y, double width, double height) = 0;
    // In the viewport's coordinates.
    virtual void setSlideGeometry(double x, double y, double width, double height) = 0;
    // The document's own size before any scaling; 0 by 0 until one has rendered.
    virtual double slideNaturalWidth() const = 0;
    virtual double slideNaturalHeight() const = 0;
    // Hands the picture the loaded slide's document to render; null clears the picture.
    virtual void setSlide(const SlidePtr& slide) = 0;
    // Places the whiteboard canvas over the fitted picture.
    virtual void moveCanvas(double x, double y, double width, double height, double zoom) = 0;

    virtual SlideSwipeSignal& swipeSignal() = 0;
    virtual SlideRenderedSignal& slideRenderedSignal() = 0;
    virtual SlideAreaChangedSignal& areaChangedSignal() = 0;
};
