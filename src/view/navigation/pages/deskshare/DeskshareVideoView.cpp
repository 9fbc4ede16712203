/*
 * Creates, places, turns and removes the presenter's pointer around a picture whose surface the
 * base player manages. The pointer is made once the player sits in a window, stays hidden until a
 * usable location arrives, and goes when the player closes. Its position is worked out anew for
 * each location, so a rotation alone does not move it.
 */
#include "view/navigation/pages/deskshare/DeskshareVideoView.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "view/navigation/pages/deskshare/DesksharePointer.h"

namespace {

QQuickItem* topLevel(const QQuickItem* item) {
    return item && item->window() ? item->window()->contentItem() : nullptr;
}

}  // namespace

DeskshareVideoView::DeskshareVideoView(QQmlEngine* engine, QQuickItem* parent)
    : VideoView(engine, parent, qv::video::screenCodecs()) {}

DeskshareVideoView::~DeskshareVideoView() { close(); }

void DeskshareVideoView::addMouseToStage(QQmlComponent* pointerComponent) {
    QQuickItem* stage = topLevel(this);
    // A second call changes nothing while a pointer exists, and without a window there is no item
    // to put it on.
    if (!pointerComponent || !stage || pointer_) return;
    QQmlContext* context = pointerComponent->creationContext();
    // Creation is split in two so that parent, order and visibility are set before completeCreate
    // finishes the item.
    QObject* made = pointerComponent->beginCreate(context ? context : qmlContext(this));
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        return;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(this);  // goes with the player at the latest
    item->setParentItem(stage);
    item->setZ(kPointerZ);
    item->setVisible(false);  // until the first location
    pointerComponent->completeCreate();
    pointer_ = item;
}

void DeskshareVideoView::moveMouse(double x, double y) {
    QQuickItem* surface = video();
    if (!pointer_ || !surface) return;
    const QRectF placed(surface->x(), surface->y(), surface->width(), surface->height());
    // The surface's current size sets the scale: a 1280x720 stream on a 640x360 surface with
    // screenHeight 360 gives 2, so (640, 360) lands 320 right of and 180 below the surface's
    // corner.
    const auto at = DesksharePointer::place(placed, screenHeight, originalVideoWidth, originalVideoHeight, x, y);
    if (!at) return;
    pointer_->setPosition(*at);
    pointer_->setRotation(surface->rotation());
    pointer_->setVisible(true);
}

void DeskshareVideoView::rotateVideo(int degrees) {
    QQuickItem* stage = topLevel(this);
    // Off the stage while the base turns the picture; attached again afterwards, it comes last
    // among its siblings.
    if (pointer_) pointer_->setParentItem(nullptr);
    VideoView::rotateVideo(degrees);
    if (pointer_) {
        pointer_->setParentItem(stage);
        pointer_->setZ(kPointerZ);
    }
}

void DeskshareVideoView::close() {
    VideoView::close();
    if (pointer_) {
        QQuickItem* p = pointer_;
        // Cleared first, so a repeated close, such as the destructor's after stopStream, finds no
        // pointer.
        pointer_ = nullptr;
        p->setParentItem(nullptr);
        p->deleteLater();
    }
}
