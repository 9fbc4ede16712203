#pragma once
// Draws a video sink's frames where Qt Quick renders in software (no GPU: offscreen windows,
// machines without OpenGL), where VideoOutput shows nothing. It keeps the pictures' ratio inside
// its own size. With a GPU renderer it draws nothing and VideoOutput shows the frames.

#include <QPointer>
#include <QQuickPaintedItem>
#include <QVideoFrame>

class QVideoSink;

class SoftwarePicture : public QQuickPaintedItem {
public:
    SoftwarePicture(QVideoSink* sink, QQuickItem* parent);
    void paint(QPainter* painter) override;

private:
    bool softwareRenderer() const;
    QVideoFrame frame_;
};
