/*
 * Shows a camera's frames by keeping the latest one and converting it to RGB at paint time.
 * setCamera ties the item to a camera, each frame then arrives in onFrame, and update schedules
 * the repaint. The destructor passes null to setCamera to let go of the camera.
 */
#include "CameraPreview.h"

#include <QPainter>
#include <algorithm>

CameraPreview::CameraPreview(QQuickItem* parent) : QQuickPaintedItem(parent) {}

CameraPreview::~CameraPreview() { setCamera(nullptr); }

void CameraPreview::setCamera(const std::shared_ptr<Camera>& camera) {
    if (camera_) {
        camera_->frames().remove(this, &CameraPreview::onFrame);
        camera_->detach(this);
    }
    camera_ = camera;
    // Dropped so that the previous camera's picture is not painted while the new one has sent
    // nothing.
    frame_.reset();
    if (camera_) {
        camera_->frames().add(this, &CameraPreview::onFrame);
        camera_->attach(this);
    }
    update();
}

void CameraPreview::setTurn(int degrees) {
    if (degrees == turn_) return;
    turn_ = degrees;
    emit turnChanged();
    update();
}

void CameraPreview::onFrame(const std::shared_ptr<const VideoFrame>& frame) {
    frame_ = frame;
    ++framesShown_;
    emit framesShownChanged();
    update();
}

QImage CameraPreview::toImage(const VideoFrame& f) {
    if (!f.valid()) return {};
    QImage img(f.width, f.height, QImage::Format_RGB32);
    const int cw = VideoFrame::chromaWidth(f.width);
    for (int y = 0; y < f.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const uchar* py = f.y() + qsizetype(y) * f.width;
        const uchar* pu = f.u() + qsizetype(y / 2) * cw;
        const uchar* pv = f.v() + qsizetype(y / 2) * cw;
        for (int x = 0; x < f.width; ++x) {
            // Fixed-point arithmetic scaled by 256, where 128 rounds before the shift. Luma 16
            // with neutral chroma 128 gives 0, luma 235 gives 255. Each chroma sample serves a
            // block of two by two pixels.
            const int c = 298 * (py[x] - 16), d = pu[x / 2] - 128, e = pv[x / 2] - 128;
            line[x] = qRgb(std::clamp((c + 409 * e + 128) >> 8, 0, 255),
                           std::clamp((c - 100 * d - 208 * e + 128) >> 8, 0, 255),
                           std::clamp((c + 516 * d + 128) >> 8, 0, 255));
        }
    }
    return img;
}

void CameraPreview::paint(QPainter* painter) {
    if (!frame_) return;
    const QImage img = toImage(*frame_);
    if (img.isNull()) return;
    const bool sideways = turn_ == 90 || turn_ == 270;
    // Sides are swapped for a quarter turn: a 300 by 400 item draws 400 by 300, which fills it
    // once rotated.
    const double w = sideways ? height() : width(), h = sideways ? width() : height();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(width() / 2, height() / 2);
    painter->rotate(turn_);
    painter->drawImage(QRectF(-w / 2, -h / 2, w, h), img);
}
