#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "qv/rtmp/NetConnection.h"
#include "qv/signals/Signal.h"

class IDefaultConnectionCallback;

// The transport of one server link.
class IBaseConnection {
public:
    using TextCallback = std::function<void(const QString&)>;

    virtual ~IBaseConnection() = default;
    // The RTMP connection itself, for a link's own calls, streams and shared objects.
    virtual qv::rtmp::NetConnection* connection() = 0;
    // Opens the link; the 8th and 9th arguments are always sent as false (a shorter list is
    // filled up with undefined to reach them).
    virtual void connect(const QString& uri, std::vector<qv::rtmp::Value> arguments = {}) = 0;
    // Stops listening to the link, then closes it, so the close reports nothing.
    virtual void disconnect(bool userCommand) = 0;
    // A remote call with no argument, or with exactly `message`.
    virtual void sendMessage(const QString& service, TextCallback onSuccess, TextCallback onFailure,
                             std::optional<qv::rtmp::Value> message = std::nullopt) = 0;
    virtual void init(IDefaultConnectionCallback* client) = 0;
    virtual qv::Signal<>& successConnected() = 0;
};
