#pragma once

#include <QString>
#include <optional>

#include "core/connection/IBaseConnection.h"
#include "core/connection/IDefaultConnectionCallback.h"
#include "qv/signals/Signal.h"

// Either sharing link (desk share on the older servers, screen share on the others), as the rest
// of the client sees it.
class IDeskshareConnection : public virtual IDefaultConnectionCallback {
public:
    virtual qv::Signal<QString>& unsuccessConnected() = 0;
    virtual qv::Signal<>& successConnected() = 0;
    // Fired on every assignment of isStreaming, with the new value.
    virtual qv::Signal<bool>& isStreamingSignal() = 0;
    virtual bool isStreaming() const = 0;
    virtual void setIsStreaming(bool streaming) = 0;
    virtual void onConnectionUnsuccess(const QString& reason) = 0;
    virtual void onConnectionSuccess() = 0;
    virtual QString applicationURI() const = 0;
    virtual void setApplicationURI(const QString& uri) = 0;
    virtual std::optional<double> streamWidth() const = 0;
    virtual void setStreamWidth(double w) = 0;
    virtual std::optional<double> streamHeight() const = 0;
    virtual void setStreamHeight(double h) = 0;
    virtual QString room() const = 0;
    virtual void setRoom(const QString& room) = 0;
    virtual qv::rtmp::NetConnection* connection() = 0;
    virtual void connect() = 0;
    virtual void disconnect(bool userCommand) = 0;
    // (x, y) the presenter's pointer, in pixels of the shared picture
    virtual qv::Signal<double, double>& mouseLocationChangedSignal() = 0;
    virtual void deskshareStreamStopped() = 0;
    virtual void sendMessage(const QString& service, IBaseConnection::TextCallback onSuccess,
                             IBaseConnection::TextCallback onFailure,
                             std::optional<qv::rtmp::Value> message = std::nullopt) = 0;
    virtual QString session() const = 0;
    virtual void setSession(const QString& s) = 0;
    virtual QString streamId() const = 0;
    virtual void setStreamId(const QString& s) = 0;
    virtual QString url() const = 0;
    virtual void setUrl(const QString& s) = 0;
};
