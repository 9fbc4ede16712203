#pragma once

#include <memory>

#include "core/connection/DefaultConnectionCallback.h"
#include "core/connection/IBaseConnection.h"
#include "core/connection/IQuorviaConnection.h"
#include "qv/di/Injector.h"

class QuorviaConnection : public DefaultConnectionCallback, public IQuorviaConnection {
public:
    QuorviaConnection() = default;
    ~QuorviaConnection() override;

    void inject(qv::di::Injector& in) { baseConnection_ = in.get<IBaseConnection>(); }
    // For owners that build one without the context: takes the base connection and initialises.
    void setBaseConnection(std::shared_ptr<IBaseConnection> base) {
        baseConnection_ = std::move(base);
        init();
    }
    void init();

    QString uri() const override { return uri_; }
    void setUri(const QString& uri) override { uri_ = uri; }
    qv::rtmp::NetConnection* connection() override;
    void connect(std::shared_ptr<IConferenceParameters> parameters) override;
    void disconnect(bool userCommand) override;
    void sendMessage(const QString& service, IBaseConnection::TextCallback onSuccess,
                     IBaseConnection::TextCallback onFailure,
                     std::optional<qv::rtmp::Value> message = std::nullopt) override;
    qv::Signal<QString>& unsuccessConnected() override { return unsuccessConnected_; }
    qv::Signal<>& successConnected() override { return successConnected_; }
    QString userId() const override { return userId_; }

    std::shared_ptr<IConferenceParameters> parameters() const { return parameters_; }
    // The positional connect arguments of a conference link, as sent before the base
    // connection's padding (which leaves them as they are: they are nine or ten already).
    static std::vector<qv::rtmp::Value> connectArguments(const IConferenceParameters& p);

private:
    void onBaseConnected();

    QString uri_;
    std::shared_ptr<IConferenceParameters> parameters_;
    QString userId_;
    qv::Signal<QString> unsuccessConnected_;
    qv::Signal<> successConnected_;
    std::shared_ptr<IBaseConnection> baseConnection_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
