#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "core/IMessageListener.h"
#include "qv/rtmp/NetConnection.h"

// The client object of a link: what the server may call on it, and the listeners that its
// server messages go to.
class IDefaultConnectionCallback {
public:
    virtual ~IDefaultConnectionCallback() = default;
    virtual qv::rtmp::Value onBWCheck(const std::vector<qv::rtmp::Value>& args) = 0;
    virtual void onBWDone(const std::vector<qv::rtmp::Value>& args) = 0;
    virtual void onMessageFromServer(const QString& name, const QVariantMap& body) = 0;
    virtual void addMessageListener(const std::shared_ptr<IMessageListener>& listener) = 0;
    virtual void removeMessageListener(const std::shared_ptr<IMessageListener>& listener) = 0;
    virtual void clearMessageListeners() = 0;
    // Fills the table of the methods the server may call on this object; nothing else is
    // reachable from the server. Link objects with call-backs of their own extend it.
    virtual void clientMethods(qv::rtmp::ClientTable& table) = 0;
};
