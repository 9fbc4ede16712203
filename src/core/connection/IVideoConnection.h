#pragma once

#include <QString>
#include <memory>

#include "core/connection/IDefaultConnectionCallback.h"
#include "qv/signals/Signal.h"

class Camera;
class VideoProfile;

// The video link: the participants' webcam streams are played on it and the local camera is
// published over it. It also holds the local user's camera choices for the current join: the
// position (CameraPosition::FRONT or BACK), the camera in use, the selected profile and the
// rotation.
class IVideoConnection : public virtual IDefaultConnectionCallback {
public:
    // Relays the transport's failure signal, which a failing link never fires (it raises
    // disconnect code 2 instead).
    virtual qv::Signal<QString>& unsuccessConnected() = 0;
    // The link is up and the publishing stream exists.
    virtual qv::Signal<>& successConnected() = 0;
    // The camera choices were loaded from the store (at every join confirmation).
    virtual qv::Signal<>& cameraChoicesLoaded() = 0;
    virtual QString uri() const = 0;
    virtual void setUri(const QString& uri) = 0;
    virtual qv::rtmp::NetConnection* connection() = 0;
    virtual QString cameraPosition() const = 0;
    virtual void setCameraPosition(const QString& position) = 0;
    virtual std::shared_ptr<Camera> camera() const = 0;
    virtual void setCamera(std::shared_ptr<Camera> camera) = 0;
    virtual std::shared_ptr<VideoProfile> selectedCameraQuality() const = 0;
    virtual void setSelectedCameraQuality(std::shared_ptr<VideoProfile> profile) = 0;
    // The stored rotation on a Zelto server, 0 on any other: the rotation in effect.
    virtual int selectedCameraRotation() const = 0;
    virtual void setSelectedCameraRotation(int degrees) = 0;
    // Opens the link with the meeting id and the client's user id.
    virtual void connect() = 0;
    virtual void disconnect(bool userCommand) = 0;
    // Publishes the camera live under the name, prefixed by the rotation in effect.
    virtual void startPublishing(std::shared_ptr<Camera> camera, const QString& name) = 0;
    virtual void stopPublishing() = 0;
    // How many stops were asked for on this link; a start that waits for the camera choices is
    // void once a stop came after it.
    virtual int stopCount() const = 0;
    // Whether a camera is being published (or waits for the link to publish).
    virtual bool publishing() const = 0;
    // Applies the profile's capture mode and quality to the camera held, and selects it.
    virtual void selectCameraQuality(std::shared_ptr<VideoProfile> profile) = 0;
};
