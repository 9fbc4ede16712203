#include "view/navigation/pages/deskshare/DeskshareView.h"

#include <QQmlEngine>
#include <QQuickWindow>

DeskshareView::~DeskshareView() {
    releaseView();
    stopStream();
}

void DeskshareView::stopStream() {
    if (!player_) return;
    player_->close();
    player_->setParentItem(nullptr);
    player_->deleteLater();
    player_ = nullptr;
}

void DeskshareView::startStream(qv::rtmp::NetConnection* connection, const QString& userName, const QString& streamName,
                                const QString& userId, double streamWidth, double streamHeight) {
    stopStream();
    QQuickItem* box = area_ ? area_.data() : this;
    player_ = new DeskshareVideoView(qmlEngine(this), box);
    player_->setSize(box->size());
    player_->setRuntimeVersion(runtimeVersion_);
    // The box's top edge on the top-level item: below the top bar on every runtime, as the page
    // is laid out.
    const double top = box->mapToScene(QPointF(0, 0)).y();
    const double bottom = window() ? window()->height() - top - box->height() : 0;
    player_->startStream(connection, userName, streamName, userId, streamWidth, streamHeight, box->height(),
                         box->width(), top, bottom);
    player_->addMouseToStage(pointer_);
    // Nothing reports a turned device: the picture is placed upright.
    rotationHandler(QString());
}

void DeskshareView::changeMouseLocation(double x, double y) {
    if (player_) player_->moveMouse(x, y);
}

void DeskshareView::rotationHandler(const QString&) {
    if (player_) player_->rotateVideo(0);
}
