/*
 * Keeps the latest frame of a video sink and paints it centred and scaled, but takes frames only
 * while the window renders in software.
 */
#include "view/navigation/pages/common/SoftwarePicture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVideoSink>

SoftwarePicture::SoftwarePicture(QVideoSink* sink, QQuickItem* parent) : QQuickPaintedItem(parent) {
    setObjectName(QStringLiteral("softwarePicture"));
    // Without a sink no frame ever arrives, and paint returns at its first check.
    if (!sink) return;
    QObject::connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
        if (!softwareRenderer()) return;
        frame_ = f;
        update();
    });
}

bool SoftwarePicture::softwareRenderer() const {
    const QQuickWindow* w = window();
    // An item not yet in a window counts as not software-rendered.
    return w && w->rendererInterface() && w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void SoftwarePicture::paint(QPainter* painter) {
    if (!frame_.isValid()) return;
    const QImage img = frame_.toImage();
    if (img.isNull()) return;
    // A 640x480 picture in a 400x400 item becomes 400x300 and is drawn 50 from the top.
    const QSizeF s = QSizeF(img.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    painter->drawImage(target, img);
}
