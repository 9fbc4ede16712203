#pragma once

#include <memory>

#include "core/connection/DisconnectUserSignal.h"
#include "core/connection/IBaseConnection.h"
#include "qv/di/Injector.h"

// Every failure of a link, the first attempt included, becomes disconnect code 2; success
// fires successConnected; a network change does nothing.
class BaseConnection : public IBaseConnection {
public:
    static constexpr int CONNECTION_STATUS_CONNECTION_DROPPED = 2;

    BaseConnection() = default;
    ~BaseConnection() override;

    void inject(qv::di::Injector& in) { disconnectUserSignal_ = in.get<DisconnectUserSignal>(); }
    // For owners that build one without the context.
    void setDisconnectUserSignal(std::shared_ptr<DisconnectUserSignal> s) { disconnectUserSignal_ = std::move(s); }

    qv::rtmp::NetConnection* connection() override { return connection_.get(); }
    void connect(const QString& uri, std::vector<qv::rtmp::Value> arguments = {}) override;
    void disconnect(bool userCommand) override;
    void sendMessage(const QString& service, TextCallback onSuccess, TextCallback onFailure,
                     std::optional<qv::rtmp::Value> message = std::nullopt) override;
    void init(IDefaultConnectionCallback* client) override;
    qv::Signal<>& successConnected() override { return successConnected_; }

    // The texts handed to sendMessage's callbacks.
    static QString successText(const QString& service);
    static QString faultText(const QString& service, const qv::rtmp::Value& fault);

private:
    void startListening();
    void stopListening();
    void onStatus(const qv::rtmp::Value& info);
    void fail();

    std::unique_ptr<qv::rtmp::NetConnection> connection_;
    IDefaultConnectionCallback* client_ = nullptr;
    qv::Signal<> successConnected_;
    std::shared_ptr<DisconnectUserSignal> disconnectUserSignal_;
    bool listening_ = false;
    qv::ListenerId statusId_ = 0;
    qv::ListenerId errorId_ = 0;
};
