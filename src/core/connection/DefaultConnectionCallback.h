#pragma once

#include <vector>

#include "core/connection/IDefaultConnectionCallback.h"

// Base of every link object: answers the bandwidth check and fans server messages out to the
// registered listeners, first registered first.
class DefaultConnectionCallback : public virtual IDefaultConnectionCallback {
public:
    qv::rtmp::Value onBWCheck(const std::vector<qv::rtmp::Value>& args) override;
    void onBWDone(const std::vector<qv::rtmp::Value>& args) override;
    void onMessageFromServer(const QString& name, const QVariantMap& body) override;
    void addMessageListener(const std::shared_ptr<IMessageListener>& listener) override;
    void removeMessageListener(const std::shared_ptr<IMessageListener>& listener) override;
    void clearMessageListeners() override;
    void clientMethods(qv::rtmp::ClientTable& table) override;

    std::size_t messageListenerCount() const { return listeners_.size(); }

private:
    std::vector<std::shared_ptr<IMessageListener>> listeners_;
};
