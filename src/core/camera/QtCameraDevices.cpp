/*
 * Captures pictures from the system's cameras, thins them to the capture mode's rate and hands
 * them on as I420 frames. Starting a capture builds a camera, a session and a sink; the sink's
 * pictures are queued to onFrame, which converts and delivers them, and stopping tears the three
 * down again. The device list is built once, on the first question about it, and switches wholly
 * to the synthetic cameras when Qt reports no input.
 */
#include "core/camera/QtCameraDevices.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>

#include "core/runtime/CameraPosition.h"

QtCamera::QtCamera(const QCameraDevice& device, const QString& position)
    : Camera(device.description(), position), device_(device) {}

// Harmless when no capture ran: the camera is tested and resetting an empty pointer does nothing.
QtCamera::~QtCamera() { stopCapture(); }

std::shared_ptr<VideoFrame> QtCamera::fromImage(const QImage& image, int w, int h) {
    if (image.isNull() || w <= 0 || h <= 0) return nullptr;
    // The picture is made to cover the target, then the overhang is cut equally: 1280x720 for
    // 160x120 scales to 213x120, and the crop starts at x = 26.
    const QImage scaled = image.scaled(w, h, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage rgb =
        scaled.copy((scaled.width() - w) / 2, (scaled.height() - h) / 2, w, h).convertToFormat(QImage::Format_RGB32);
    auto f = std::make_shared<VideoFrame>();
    f->width = w;
    f->height = h;
    f->data.resize(VideoFrame::byteSize(w, h));
    auto* y = reinterpret_cast<uchar*>(f->data.data());
    const int cw = VideoFrame::chromaWidth(w), ch = VideoFrame::chromaHeight(h);
    uchar* u = y + qsizetype(w) * h;
    uchar* v = u + qsizetype(cw) * ch;
    // BT.601 limited range; chroma from the top-left pixel of each 2x2 block.
    for (int py = 0; py < h; ++py) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(py));
        for (int px = 0; px < w; ++px) {
            const int r = qRed(line[px]), g = qGreen(line[px]), b = qBlue(line[px]);
            // Integer weights scaled by 256, with 128 added for rounding. White gives (56228 >> 8)
            // + 16 = 235 and black gives 16, so luma needs no clamp.
            y[qsizetype(py) * w + px] = uchar(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
            if ((py & 1) == 0 && (px & 1) == 0) {
                u[qsizetype(py / 2) * cw + px / 2] =
                    uchar(std::clamp(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128, 0, 255));
                v[qsizetype(py / 2) * cw + px / 2] =
                    uchar(std::clamp(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128, 0, 255));
            }
        }
    }
    return f;
}

void QtCamera::startCapture() {
    camera_ = std::make_unique<QCamera>(device_);
    session_ = std::make_unique<QMediaCaptureSession>();
    sink_ = std::make_unique<QVideoSink>();
    session_->setCamera(camera_.get());
    session_->setVideoSink(sink_.get());
    // The sink may report from a thread of the backend; the frame is handled on ours.
    QObject::connect(
        sink_.get(), &QVideoSink::videoFrameChanged, sink_.get(), [this](const QVideoFrame& f) { onFrame(f); },
        Qt::QueuedConnection);
    // Timestamps count from this start, and the -1 lets the first frame through without a rate
    // check.
    clock_.start();
    lastMs_ = -1;
    camera_->start();
}

void QtCamera::stopCapture() {
    if (camera_) camera_->stop();
    // The session goes first, while the camera and sink it refers to still exist. Destroying the
    // sink also discards pictures queued to it, since it is the connection's context object.
    session_.reset();
    sink_.reset();
    camera_.reset();
}

void QtCamera::onFrame(const QVideoFrame& frame) {
    // The camera delivers at its own rate; the capture mode's rate is what goes on.
    const qint64 now = clock_.elapsed();
    // At 15 fps the least gap is 1000 / 15 = 66 ms, so of frames arriving at 0, 33 and 67 ms the
    // middle one is skipped.
    if (lastMs_ >= 0 && now - lastMs_ < 1000 / mode().fps) return;
    lastMs_ = now;
    auto f = fromImage(frame.toImage(), mode().width, mode().height);
    if (!f) return;
    f->timestampMs = now;
    deliver(f);
}

// Const so that count() can call it, hence the mutable members. The result is kept, so an index
// goes on naming the same camera object.
void QtCameraDevices::find() const {
    if (found_) return;
    found_ = true;
    const auto inputs = QMediaDevices::videoInputs();
    if (inputs.isEmpty()) {
        fallback_ = std::make_unique<SyntheticCameraDevices>();
        return;
    }
    const QCameraDevice def = QMediaDevices::defaultVideoInput();
    for (int i = 0; i < inputs.size(); ++i) {
        // A camera that does not report facing back, including one with an unspecified position,
        // counts as a front camera.
        const QString position =
            inputs[i].position() == QCameraDevice::BackFace ? CameraPosition::BACK : CameraPosition::FRONT;
        cameras_.append(std::make_shared<QtCamera>(inputs[i], position));
        // If no input equals the default, the index stays 0 and the first camera serves.
        if (inputs[i] == def) defaultIndex_ = i;
    }
}

int QtCameraDevices::count() const {
    find();
    return fallback_ ? fallback_->count() : int(cameras_.size());
}

std::shared_ptr<Camera> QtCameraDevices::camera(int index) {
    find();
    if (fallback_) return fallback_->camera(index);
    return index >= 0 && index < cameras_.size() ? cameras_[index] : nullptr;
}

std::shared_ptr<Camera> QtCameraDevices::defaultCamera() {
    find();
    if (fallback_) return fallback_->defaultCamera();
    return cameras_.isEmpty() ? nullptr : cameras_[defaultIndex_];
}
