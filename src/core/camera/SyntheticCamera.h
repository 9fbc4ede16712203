#pragma once
// A camera that draws its own moving test pattern: colour bars (front) or a chequerboard
// (back) with a square that travels across them, at the capture mode's size and rate. It stands
// in for the device's cameras in tests and on machines that have none.

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include "core/camera/Camera.h"
#include "core/camera/ICameraDevices.h"

class SyntheticCamera : public Camera {
public:
    SyntheticCamera(QString name, QString position);
    ~SyntheticCamera() override;

    // The picture of frame number n at the given size; the same n always gives the same picture.
    static std::shared_ptr<VideoFrame> pattern(int width, int height, int n, bool front);
    int framesMade() const { return n_; }

protected:
    void startCapture() override;
    void stopCapture() override;
    void modeChanged() override;

private:
    void tick();

    QTimer timer_;
    QElapsedTimer clock_;
    int n_ = 0;
};

// The device as tests and camera-less machines see it: by default a front and a back camera,
// camera support and the permission granted; tests may change each of these.
class SyntheticCameraDevices : public ICameraDevices {
public:
    SyntheticCameraDevices();

    bool isSupported() const override { return supported_; }
    int count() const override { return int(cameras_.size()); }
    std::shared_ptr<Camera> camera(int index) override;
    std::shared_ptr<Camera> defaultCamera() override { return cameras_.isEmpty() ? nullptr : cameras_.first(); }
    CameraPermission permission() const override { return permission_; }
    void requestPermission() override;
    qv::Signal<CameraPermission>& permissionChanged() override { return permissionChanged_; }

    void setSupported(bool s) { supported_ = s; }
    // One camera per position, in list order; the first is the default.
    void setPositions(const QStringList& positions);
    void setPermission(CameraPermission p) { permission_ = p; }
    // What a request answers (granted unless set otherwise); the answer is told at once.
    void setRequestAnswer(CameraPermission p) { answer_ = p; }
    int permissionRequests() const { return requests_; }

private:
    bool supported_ = true;
    QList<std::shared_ptr<Camera>> cameras_;
    CameraPermission permission_ = CameraPermission::Granted;
    CameraPermission answer_ = CameraPermission::Granted;
    int requests_ = 0;
    qv::Signal<CameraPermission> permissionChanged_;
};
