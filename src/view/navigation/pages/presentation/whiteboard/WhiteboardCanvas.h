#pragma once

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

#include "core/view/ViewItem.h"
#include "model/whiteboard/IWhiteboardCanvas.h"
#include "view/navigation/pages/presentation/whiteboard/FrameScheduler.h"

class DrawingLayer;

// The drawing surface over the slide picture: a plain container of the annotations' drawing
// records, painted in the order added, with nothing of its own.
class WhiteboardCanvas : public ViewItem, public IWhiteboardCanvas {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WhiteboardCanvas(QQuickItem* parent = nullptr);
    ~WhiteboardCanvas() override;
    void dispose() override {}

    double width() const override { return QQuickItem::width(); }
    double height() const override { return QQuickItem::height(); }
    bool containsElement(const DrawingElementPtr& e) const override;
    DrawingElementPtr addElement(const DrawingElementPtr& e) override;
    DrawingElementPtr removeElement(const DrawingElementPtr& e) override;
    void removeAllElements() override;
    void setResizeCallback(ResizeCallback cb) override { resizeCallback_ = std::move(cb); }
    const ResizeCallback& resizeCallback() const { return resizeCallback_; }
    const std::vector<DrawingElementPtr>& elements() const;

    // Places the canvas over the fitted slide picture (in the viewport's coordinates) and, with
    // a callback set, queues one call of it with the zoom before the next frame.
    void moveCanvas(double x, double y, double width, double height, double zoom);

    // Null restores the default, which runs the calls in the item's polish before the frame.
    void setFrameScheduler(std::shared_ptr<IFrameScheduler> scheduler);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    class PolishScheduler;
    DrawingLayer* layer_;
    ResizeCallback resizeCallback_;
    std::shared_ptr<IFrameScheduler> scheduler_;
    std::vector<std::function<void()>> polishQueue_;
};
