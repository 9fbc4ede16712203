/*
 * Sends the users service's requests through call(), which asks the session for its connection
 * each time and quietly drops the request when either is missing.
 */
#include "core/services/users/UsersMessageSender.h"

#include "core/connection/IQuorviaConnection.h"
#include "model/IUserSession.h"

using qv::rtmp::Value;

namespace {
// Integers travel as doubles, exact up to 2^53. Other types, lists and nested maps included,
// become null, so their key is still sent.
Value fromVariant(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return Value::boolean(v.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double: return Value::number(v.toDouble());
    case QMetaType::QString: return Value::string(v.toString());
    default: return Value::null();
    }
}
}  // namespace

// An empty optional means a call without an argument, which differs from sending null.
void UsersMessageSender::call(const QString& service, std::optional<Value> argument) {
    if (!userSession_) return;
    const auto connection = userSession_->mainConnection();
    if (!connection) return;
    connection->sendMessage(
        service, [](const QString&) {}, [](const QString&) {}, std::move(argument));
}

void UsersMessageSender::send(const QString& service) { call(service, std::nullopt); }

void UsersMessageSender::send(const QString& service, std::vector<std::pair<QString, Value>> members) {
    call(service, Value::object(std::move(members)));
}

void UsersMessageSender::sendText(const QString& service, const QString& text) { call(service, Value::string(text)); }

void UsersMessageSender::sendMap(const QString& service, const QVariantMap& map) {
    std::vector<std::pair<QString, Value>> members;
    // QVariantMap iterates in ascending key order, so the members go out sorted, not in insertion
    // order.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        members.emplace_back(it.key(), fromVariant(it.value()));
    call(service, Value::object(std::move(members)));
}
