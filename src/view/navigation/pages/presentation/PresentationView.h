/*
 * Joins a QML layout to the interface that the rest of the page works through. The layout assigns
 * its items to the properties; calls coming in through the interface are forwarded to those items,
 * and their events go out through the three signal members. Items may be assigned late, replaced
 * or destroyed, so the forwarding methods check for null first.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/presentation/IPresentationView.h"
#include "view/navigation/pages/presentation/SlidePicture.h"
#include "view/navigation/pages/presentation/whiteboard/DrawingLayer.h"
#include "view/navigation/pages/presentation/whiteboard/WhiteboardCanvas.h"

// The presentation page. Its layout names the parts; the mediator places them after each fit.
class PresentationView : public NoTabView, public IPresentationView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* viewportItem READ viewportItem WRITE setViewportItem NOTIFY partsChanged)
    Q_PROPERTY(DrawingLayer* cursorLayer READ cursorLayer WRITE setCursorLayer NOTIFY partsChanged)
    Q_PROPERTY(SlidePicture* slide READ slidePicture WRITE setSlidePicture NOTIFY partsChanged)
    Q_PROPERTY(WhiteboardCanvas* whiteboardCanvas READ whiteboardCanvas WRITE setWhiteboardCanvas NOTIFY partsChanged)

public:
    explicit PresentationView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    // Runs in the destructor body, while the signals and item pointers declared here still exist.
    ~PresentationView() override { releaseView(); }
    void dispose() override {}

    QQuickItem* content() const { return content_; }
    void setContent(QQuickItem* i);
    QQuickItem* viewportItem() const { return viewport_; }
    // The assignment binds tighter than the comma, so the pointer is stored before the signal goes
    // out and bindings read the new item.
    void setViewportItem(QQuickItem* i) { viewport_ = i, emit partsChanged(); }
    DrawingLayer* cursorLayer() const { return cursorLayer_; }
    void setCursorLayer(DrawingLayer* l) { cursorLayer_ = l, emit partsChanged(); }
    SlidePicture* slidePicture() const { return slide_; }
    void setSlidePicture(SlidePicture* s);
    WhiteboardCanvas* whiteboardCanvas() const { return canvas_; }
    void setWhiteboardCanvas(WhiteboardCanvas* c) { canvas_ = c, emit partsChanged(); }

    // Without a content item the size is 0, which SlideModel::resetSize refuses as unusable,
    // keeping its last geometry.
    double contentWidth() const override { return content_ ? content_->width() : 0; }
    double contentHeight() const override { return content_ ? content_->height() : 0; }
    IDrawingGroup& viewport() override;
    void setViewportGeometry(double x, double y, double width, double height) override;
    void setSlideGeometry(double x, double y, double width, double height) override;
    double slideNaturalWidth() const override { return slide_ ? slide_->naturalSize().width() : 0; }
    double slideNaturalHeight() const override { return slide_ ? slide_->naturalSize().height() : 0; }
    // The slide is not remembered here: the picture has to be assigned before this call for it to
    // have an effect.
    void setSlide(const SlidePtr& s) override {
        if (slide_) slide_->setSlide(s);
    }
    void moveCanvas(double x, double y, double width, double height, double zoom) override {
        if (canvas_) canvas_->moveCanvas(x, y, width, height, zoom);
    }
    SlideSwipeSignal& swipeSignal() override { return swipe_; }
    SlideRenderedSignal& slideRenderedSignal() override { return rendered_; }
    SlideAreaChangedSignal& areaChangedSignal() override { return areaChanged_; }

    // The end of a drag over the slide, in item pixels: a mostly horizontal one of at least the
    // given distance is a swipe in its direction.
    Q_INVOKABLE void dragEnded(double dx, double dy, double minDistance);

signals:
    // Shared by the five item properties, so assigning one item makes bindings on the others
    // evaluate again too.
    void partsChanged();

private:
    // The items belong to the layout, not to this class; a QPointer turns null by itself when its
    // item is destroyed.
    QPointer<QQuickItem> content_;
    QPointer<QQuickItem> viewport_;
    QPointer<DrawingLayer> cursorLayer_;
    QPointer<SlidePicture> slide_;
    QPointer<WhiteboardCanvas> canvas_;
    // Stands in while no cursor layer is assigned, so that viewport() can return a valid
    // reference. It has no parent item, so what is added to it is not shown.
    DrawingLayer fallbackLayer_;
    SlideSwipeSignal swipe_;
    SlideRenderedSignal rendered_;
    SlideAreaChangedSignal areaChanged_;
};
