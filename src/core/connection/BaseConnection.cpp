#include "core/connection/BaseConnection.h"

#include <QCoreApplication>
#include <QObject>

#include "core/connection/IDefaultConnectionCallback.h"

using qv::rtmp::Value;

BaseConnection::~BaseConnection() {
    stopListening();
    if (!connection_) return;
    // We may be dying inside one of the connection's own signals (a failure whose handler drops
    // the link object): silence it now and delete it once the event loop is back.
    connection_->abandon();
    qv::rtmp::NetConnection* c = connection_.release();
    if (!QCoreApplication::instance()) {
        delete c;
        return;
    }
    auto* carrier = new QObject();
    QObject::connect(carrier, &QObject::destroyed, [c] { delete c; });
    carrier->deleteLater();
}

void BaseConnection::init(IDefaultConnectionCallback* client) {
    client_ = client;
    connection_ = std::make_unique<qv::rtmp::NetConnection>();
    if (client_) client_->clientMethods(connection_->client());
    startListening();
}

void BaseConnection::startListening() {
    if (listening_ || !connection_) return;
    listening_ = true;
    statusId_ = connection_->status.add([this](const Value& info) { onStatus(info); });
    errorId_ = connection_->error.add([this](qv::rtmp::ErrorKind, const QString&) { fail(); });
}

void BaseConnection::stopListening() {
    if (connectTimer_) connectTimer_->stop();
    if (!listening_ || !connection_) return;
    listening_ = false;
    connection_->status.remove(statusId_);
    connection_->error.remove(errorId_);
}

void BaseConnection::onStatus(const Value& info) {
    const QString code = info.member(QStringLiteral("code")).toString();
    if (code == QLatin1String("NetConnection.Connect.Success")) {
        if (connectTimer_) connectTimer_->stop();
        successConnected_.dispatch();
    } else if (code != QLatin1String("NetConnection.Connect.NetworkChange")) {
        fail();
    }
}

void BaseConnection::fail() {
    if (connectTimer_) connectTimer_->stop();
    if (disconnectUserSignal_) disconnectUserSignal_->dispatch(CONNECTION_STATUS_CONNECTION_DROPPED);
}

void BaseConnection::connect(const QString& uri, std::vector<Value> arguments) {
    if (!connection_) init(client_);
    if (arguments.size() < 9) arguments.resize(9, Value::undefined());
    arguments[7] = Value::boolean(false);
    arguments[8] = Value::boolean(false);
    // A link object that is connected again after a disconnect (the sharing links are single
    // instances, connected at every join) must hear its outcome again.
    startListening();
    // A server that accepts the socket and then says nothing must not hold the join for ever.
    if (!connectTimer_) {
        connectTimer_ = std::make_unique<QTimer>();
        connectTimer_->setSingleShot(true);
        QObject::connect(connectTimer_.get(), &QTimer::timeout, [this] {
            if (!listening_ || !connection_ || connection_->connected()) return;
            // Closed first and silently: the time-out is the one failure reported.
            stopListening();
            connection_->close();
            fail();
        });
    }
    connectTimer_->start(connectTimeoutMs);
    try {
        connection_->connect(uri, arguments);
    } catch (const qv::rtmp::ArgumentError&) {
        fail();
    }
}

void BaseConnection::disconnect(bool) {
    stopListening();
    if (connection_) connection_->close();
}

QString BaseConnection::successText(const QString& service) {
    return QStringLiteral("SUCCESSFULLY SENT: [") + service + QStringLiteral("].");
}

QString BaseConnection::faultText(const QString& service, const Value& fault) {
    QString text = QStringLiteral("FAILED TO SEND: [") + service + QStringLiteral("]:");
    for (const auto& m : fault.members())
        text += QStringLiteral("\n - ") + m.name + QStringLiteral(" : ") + m.value.text();
    return text;
}

void BaseConnection::sendMessage(const QString& service, TextCallback onSuccess, TextCallback onFailure,
                                 std::optional<Value> message) {
    if (!connection_) init(client_);
    qv::rtmp::Responder r;
    r.onResult = [service, onSuccess](const Value&) {
        if (onSuccess) onSuccess(successText(service));
    };
    r.onStatus = [service, onFailure](const Value& fault) {
        if (onFailure) onFailure(faultText(service, fault));
    };
    std::vector<Value> args;
    if (message) args.push_back(*message);
    connection_->call(service, r, args);
}
