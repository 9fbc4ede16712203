/*
 * Creates and tears down the page's single player and reports size changes of the stream area.
 * Starting a stream always ends the previous one first.
 */
#include "view/navigation/pages/videochat/VideoChatView.h"

#include <QQmlEngine>

VideoChatView::VideoChatView(QQuickItem* parent) : NoTabView(parent) {}

VideoChatView::~VideoChatView() {
    releaseView();
    stopStream();
}

void VideoChatView::setScrollerItem(QQuickItem* item) {
    // Drops the old item's connections, so an area that was replaced can no longer send notices.
    if (scroller_) QObject::disconnect(scroller_, nullptr, this, nullptr);
    scroller_ = item;
    if (!item) return;
    // Width and height arrive one by one: one notice once both are in.
    const auto changed = [this] {
        if (areaChangePending_) return;
        areaChangePending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the dispatch, so a resize caused by a listener queues a new
                // notice instead of being lost.
                areaChangePending_ = false;
                areaChanged_.dispatch();
            },
            Qt::QueuedConnection);
    };
    QObject::connect(item, &QQuickItem::widthChanged, this, changed);
    QObject::connect(item, &QQuickItem::heightChanged, this, changed);
}

void VideoChatView::stopStream() {
    if (!webcam_) return;
    VideoChatVideoView* w = webcam_;
    // Cleared first, so video() already reports no player while this one closes.
    webcam_ = nullptr;
    w->close();
    w->setParentItem(nullptr);
    w->deleteLater();
}

void VideoChatView::startStream(qv::rtmp::NetConnection* connection, const QString& userName, const QString& streamName,
                                const QString& userID, double videoWidth, double videoHeight, double boxHeight,
                                double boxWidth) {
    if (webcam_) stopStream();
    auto* w = new VideoChatVideoView(qmlEngine(this), videoGroup_);
    w->setObjectName(QStringLiteral("webcam"));
    // Has to precede startStream(), because the version decides the name that is played.
    w->setRuntimeVersion(runtimeVersion_);
    if (videoGroup_) w->setSize(videoGroup_->size());
    webcam_ = w;
    // The surface needs its parent before setVideoPosition(), which centres it there and gives up
    // without one.
    if (QQuickItem* surface = w->videoViewVideo(); surface && videoStream_) surface->setParentItem(videoStream_);
    w->startStream(connection, userName, streamName, userID, videoWidth, videoHeight, boxHeight, boxWidth, topBar_,
                   bottomMenu_);
    w->setVideoPosition(userName);
}
