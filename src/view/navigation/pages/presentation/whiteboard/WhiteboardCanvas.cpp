#include "view/navigation/pages/presentation/whiteboard/WhiteboardCanvas.h"

#include "view/navigation/pages/presentation/whiteboard/DrawingLayer.h"

// Runs the queued calls in the canvas's polish, which Qt Quick runs before it synchronises the
// next frame.
class WhiteboardCanvas::PolishScheduler : public IFrameScheduler {
public:
    explicit PolishScheduler(WhiteboardCanvas* canvas) : canvas_(canvas) {}
    void beforeNextFrame(std::function<void()> call) override {
        canvas_->polishQueue_.push_back(std::move(call));
        canvas_->polish();
    }

private:
    WhiteboardCanvas* canvas_;
};

WhiteboardCanvas::WhiteboardCanvas(QQuickItem* parent) : ViewItem(parent), layer_(new DrawingLayer(this)) {
    setFrameScheduler(nullptr);
}

WhiteboardCanvas::~WhiteboardCanvas() { releaseView(); }

bool WhiteboardCanvas::containsElement(const DrawingElementPtr& e) const { return layer_->containsElement(e); }
DrawingElementPtr WhiteboardCanvas::addElement(const DrawingElementPtr& e) { return layer_->addElement(e); }
DrawingElementPtr WhiteboardCanvas::removeElement(const DrawingElementPtr& e) { return layer_->removeElement(e); }
void WhiteboardCanvas::removeAllElements() { layer_->removeAllElements(); }
const std::vector<DrawingElementPtr>& WhiteboardCanvas::elements() const { return layer_->elements(); }

void WhiteboardCanvas::moveCanvas(double x, double y, double w, double h, double zoom) {
    setX(x);
    setY(y);
    setWidth(w);
    setHeight(h);
    if (!resizeCallback_) return;
    // Each move queues its own call, with the callback as it is now.
    scheduler_->beforeNextFrame([cb = resizeCallback_, zoom] { cb(zoom); });
}

void WhiteboardCanvas::setFrameScheduler(std::shared_ptr<IFrameScheduler> scheduler) {
    scheduler_ = scheduler ? std::move(scheduler) : std::make_shared<PolishScheduler>(this);
}

void WhiteboardCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ViewItem::geometryChange(newGeometry, oldGeometry);
    layer_->setSize(newGeometry.size());
}

void WhiteboardCanvas::updatePolish() {
    // A call may queue another move: that one waits for the following frame.
    std::vector<std::function<void()>> calls;
    calls.swap(polishQueue_);
    for (auto& c : calls) c();
}
