#pragma once
// The camera preview's surface: paints the latest frame of a camera, turned clockwise by a
// multiple of 90 degrees, so that the turned picture fills the item. It keeps the camera
// capturing while it shows it.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <memory>

#include "core/camera/Camera.h"

class CameraPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rotation READ turn WRITE setTurn NOTIFY turnChanged)
    Q_PROPERTY(int framesShown READ framesShown NOTIFY framesShownChanged)

public:
    explicit CameraPreview(QQuickItem* parent = nullptr);
    ~CameraPreview() override;

    void setCamera(const std::shared_ptr<Camera>& camera);
    int turn() const { return turn_; }
    void setTurn(int degrees);
    int framesShown() const { return framesShown_; }

    void paint(QPainter* painter) override;

    // The frame as an RGB picture (BT.601 limited range).
    static QImage toImage(const VideoFrame& frame);

signals:
    void turnChanged();
    void framesShownChanged();

private:
    void onFrame(const std::shared_ptr<const VideoFrame>& frame);

    std::shared_ptr<Camera> camera_;
    std::shared_ptr<const VideoFrame> frame_;
    int turn_ = 0;
    int framesShown_ = 0;
};
