#pragma once
// The device's cameras: whether it has camera support at all, its list of cameras (each
// fetched by index), the default camera, and the camera permission.

#include <memory>

#include "core/camera/Camera.h"
#include "qv/signals/Signal.h"

enum class CameraPermission { Granted, Denied, Undetermined };

class ICameraDevices {
public:
    virtual ~ICameraDevices() = default;
    virtual bool isSupported() const = 0;
    virtual int count() const = 0;
    // The camera at the index, or none for an index the device has no camera at. The same
    // index gives the same camera object for the life of the devices.
    virtual std::shared_ptr<Camera> camera(int index) = 0;
    // None when the device has no camera.
    virtual std::shared_ptr<Camera> defaultCamera() = 0;
    virtual CameraPermission permission() const = 0;
    // Asks the user; the answer arrives on permissionChanged.
    virtual void requestPermission() = 0;
    virtual qv::Signal<CameraPermission>& permissionChanged() = 0;

    // The first camera whose position is the one asked for, else the default camera; none on a
    // device without camera support.
    std::shared_ptr<Camera> cameraAt(const QString& position) {
        if (!isSupported()) return nullptr;
        for (int i = 0; i < count(); ++i)
            if (auto c = camera(i); c && c->position() == position) return c;
        return defaultCamera();
    }
};
