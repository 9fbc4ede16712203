/*
 * Wires the layout's items to the page's signals and passes computed rectangles on to them.
 * Replacing the picture or the content first cuts the old item's connections, so an item no longer
 * in use cannot trigger a new fit.
 */
#include "view/navigation/pages/presentation/PresentationView.h"

#include <cmath>

void PresentationView::setSlidePicture(SlidePicture* s) {
    if (slide_) disconnect(slide_, nullptr, this, nullptr);
    slide_ = s;
    if (s) connect(s, &SlidePicture::rendered, this, [this] { rendered_.dispatch(); });
    emit partsChanged();
}

void PresentationView::setContent(QQuickItem* i) {
    if (content_) disconnect(content_, nullptr, this, nullptr);
    content_ = i;
    if (i) {
        connect(i, &QQuickItem::widthChanged, this, [this] { areaChanged_.dispatch(); });
        // Width and height report separately, so a resize of both dispatches twice.
        connect(i, &QQuickItem::heightChanged, this, [this] { areaChanged_.dispatch(); });
    }
    emit partsChanged();
}

IDrawingGroup& PresentationView::viewport() {
    return cursorLayer_ ? static_cast<IDrawingGroup&>(*cursorLayer_) : fallbackLayer_;
}

void PresentationView::setViewportGeometry(double x, double y, double w, double h) {
    if (!viewport_) return;
    viewport_->setX(x);
    viewport_->setY(y);
    viewport_->setHeight(h);
    viewport_->setWidth(w);
}

void PresentationView::setSlideGeometry(double x, double y, double w, double h) {
    if (!slide_) return;
    slide_->setX(x);
    slide_->setY(y);
    slide_->setWidth(w);
    slide_->setHeight(h);
}

void PresentationView::dragEnded(double dx, double dy, double minDistance) {
    // With a minimum of 40, a drag of (-60, 20) dispatches -1, while (60, 60) is no swipe because
    // its horizontal part must be strictly the larger.
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::abs(dx) < minDistance || std::abs(dx) <= std::abs(dy)) return;
    swipe_.dispatch(dx < 0 ? -1 : 1);
}
