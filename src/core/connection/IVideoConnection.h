#pragma once

#include <QString>

#include "core/connection/IDefaultConnectionCallback.h"
#include "qv/signals/Signal.h"

// The video link. The camera choices and publishing come with the camera feature; the join
// flow needs only the link itself. The camera-swap button reads the camera position
// (CameraPosition::FRONT or BACK).
class IVideoConnection : public virtual IDefaultConnectionCallback {
public:
    // Relays the transport's failure signal, which a failing link never fires (it raises
    // disconnect code 2 instead).
    virtual qv::Signal<QString>& unsuccessConnected() = 0;
    virtual qv::Signal<>& successConnected() = 0;
    virtual QString uri() const = 0;
    virtual void setUri(const QString& uri) = 0;
    virtual qv::rtmp::NetConnection* connection() = 0;
    virtual QString cameraPosition() const = 0;
    virtual void setCameraPosition(const QString& position) = 0;
    // Opens the link with the meeting id and the client's user id.
    virtual void connect() = 0;
    virtual void disconnect(bool userCommand) = 0;
};
