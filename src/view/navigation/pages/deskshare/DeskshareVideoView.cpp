#include "view/navigation/pages/deskshare/DeskshareVideoView.h"

#include <QQmlContext>
#include <QQuickWindow>
#include <cmath>

#include "view/navigation/pages/deskshare/DesksharePointer.h"

namespace {

// The largest rectangle of the video's ratio inside the box; empty without a usable size.
// PLACEHOLDER: the video player's own fit replaces this.
QSizeF fitInto(double boxW, double boxH, double w, double h) {
    const auto usable = [](double v) { return std::isfinite(v) && v > 0; };
    if (!usable(w) || !usable(h) || !usable(boxW) || !usable(boxH)) return {};
    double width, height;
    if (boxW < boxH) {
        width = boxW;
        height = width / w * h;
        if (boxH < height) height = boxH, width = w * height / h;
    } else {
        height = boxH;
        width = w * height / h;
        if (boxW < width) width = boxW, height = width / w * h;
    }
    return {width, height};
}

QQuickItem* topLevel(const QQuickItem* item) {
    return item && item->window() ? item->window()->contentItem() : nullptr;
}

}  // namespace

DeskshareVideoView::DeskshareVideoView(QQuickItem* parent) : QQuickItem(parent) {}

DeskshareVideoView::~DeskshareVideoView() { close(); }

void DeskshareVideoView::startStream(qv::rtmp::NetConnection* connection, const QString&, const QString& streamName,
                                     const QString&, double videoWidth, double videoHeight, double boxHeight,
                                     double boxWidth, double topBarHeight, double bottomBarHeight) {
    screenHeight = boxHeight;
    screenWidth = boxWidth;
    topMenuBarHeight = topBarHeight;
    bottomMenuBarHeight = bottomBarHeight;
    originalVideoWidth = videoWidth;
    originalVideoHeight = videoHeight;
    streamName_ = streamName;
    connection_ = connection;
}

void DeskshareVideoView::addMouseToStage(QQmlComponent* pointerComponent) {
    QQuickItem* stage = topLevel(this);
    if (!pointerComponent || !stage) return;
    QQmlContext* context = pointerComponent->creationContext();
    QObject* made = pointerComponent->beginCreate(context ? context : qmlContext(this));
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        return;
    }
    item->setParentItem(stage);
    item->setZ(kOnTop + 1);
    item->setVisible(false);  // until the first location
    pointerComponent->completeCreate();
    pointer_ = item;
}

void DeskshareVideoView::moveMouse(double x, double y) {
    if (!pointer_ || !video_) return;
    const QRectF surface(video_->x(), video_->y(), video_->width(), video_->height());
    const auto at = DesksharePointer::place(surface, screenHeight, originalVideoWidth, originalVideoHeight, x, y);
    if (!at) return;
    pointer_->setPosition(*at);
    pointer_->setRotation(video_->rotation());
    pointer_->setVisible(true);
}

void DeskshareVideoView::rotateVideo(int degrees) {
    // The pointer stays above the new surface.
    if (pointer_) pointer_->setParentItem(nullptr);
    placeSurface(degrees);
    if (pointer_) {
        pointer_->setParentItem(topLevel(this));
        pointer_->setZ(kOnTop + 1);
    }
}

void DeskshareVideoView::placeSurface(int degrees) {
    QQuickItem* stage = topLevel(this);
    if (video_) {
        video_->setParentItem(nullptr);
        video_->deleteLater();
    }
    if (!stage) return;
    auto* surface = new QQuickItem();
    surface->setObjectName(QStringLiteral("deskshareSurface"));
    const QSizeF size = fitInto(screenWidth, screenHeight, originalVideoWidth, originalVideoHeight);
    surface->setSize(size);
    surface->setPosition(
        QPointF(screenWidth / 2 - size.width() / 2, screenHeight / 2 - size.height() / 2 + topMenuBarHeight));
    surface->setRotation(degrees);
    surface->setParentItem(stage);
    surface->setZ(kOnTop);
    video_ = surface;
}

void DeskshareVideoView::close() {
    if (video_ && video_->parentItem()) {
        video_->setParentItem(nullptr);
        video_->deleteLater();
        video_ = nullptr;
    }
    connection_ = nullptr;
    if (pointer_) {
        pointer_->setParentItem(nullptr);
        pointer_->deleteLater();
        pointer_ = nullptr;
    }
}
