#pragma once
// The device's cameras through Qt Multimedia. A device where Qt finds no camera gets the
// test-pattern cameras instead, so that the camera pages and publishing still have something to
// show and send.

#include <QCameraDevice>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <memory>

#include "core/camera/ICameraDevices.h"
#include "core/camera/SyntheticCamera.h"

class QCamera;
class QMediaCaptureSession;
class QVideoSink;
class QVideoFrame;

class QtCamera : public Camera {
public:
    QtCamera(const QCameraDevice& device, const QString& position);
    ~QtCamera() override;

    // The picture scaled and cropped to the size (its middle kept), as I420.
    static std::shared_ptr<VideoFrame> fromImage(const QImage& image, int width, int height);

protected:
    void startCapture() override;
    void stopCapture() override;

private:
    void onFrame(const QVideoFrame& frame);

    QCameraDevice device_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QVideoSink> sink_;
    QElapsedTimer clock_;
    qint64 lastMs_ = -1;
};

class QtCameraDevices : public ICameraDevices {
public:
    bool isSupported() const override { return true; }
    int count() const override;
    std::shared_ptr<Camera> camera(int index) override;
    std::shared_ptr<Camera> defaultCamera() override;
    // Desktop systems grant the camera to the application as a whole.
    CameraPermission permission() const override { return CameraPermission::Granted; }
    void requestPermission() override { permissionChanged_.dispatch(CameraPermission::Granted); }
    qv::Signal<CameraPermission>& permissionChanged() override { return permissionChanged_; }

private:
    // The devices are looked for at the first question, not when the wiring is made (its
    // start-up check makes one of everything).
    void find() const;

    mutable bool found_ = false;
    mutable QList<std::shared_ptr<Camera>> cameras_;
    mutable int defaultIndex_ = 0;
    mutable std::unique_ptr<SyntheticCameraDevices> fallback_;
    qv::Signal<CameraPermission> permissionChanged_;
};
