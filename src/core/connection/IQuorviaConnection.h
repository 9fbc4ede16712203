#pragma once

#include <QString>
#include <memory>

#include "core/connection/IBaseConnection.h"
#include "core/connection/IDefaultConnectionCallback.h"
#include "model/IConferenceParameters.h"

// The conference connection: the meeting's identity on connect, the client's user id before
// success, the senders' remote calls and the server messages to the receivers.
class IQuorviaConnection : public virtual IDefaultConnectionCallback {
public:
    virtual QString uri() const = 0;
    virtual void setUri(const QString& uri) = 0;
    virtual qv::rtmp::NetConnection* connection() = 0;
    virtual void connect(std::shared_ptr<IConferenceParameters> parameters) = 0;
    virtual void disconnect(bool userCommand) = 0;
    virtual void sendMessage(const QString& service, IBaseConnection::TextCallback onSuccess,
                             IBaseConnection::TextCallback onFailure,
                             std::optional<qv::rtmp::Value> message = std::nullopt) = 0;
    // Raised only when the user-id request faults.
    virtual qv::Signal<QString>& unsuccessConnected() = 0;
    // Raised once the user id is known.
    virtual qv::Signal<>& successConnected() = 0;
    // Null until the server has answered with a text.
    virtual QString userId() const = 0;
};
