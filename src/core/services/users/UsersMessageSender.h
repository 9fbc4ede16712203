#pragma once
// The users service's remote calls on the session's conference connection. Every outcome is
// ignored: the server answers through messages.

#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "qv/rtmp/Amf.h"

class IUserSession;

class UsersMessageSender {
public:
    void setUserSession(std::shared_ptr<IUserSession> s) { userSession_ = std::move(s); }

    // A call with no argument.
    void send(const QString& service);
    // A call with one key/value map, the keys in the order given.
    void send(const QString& service, std::vector<std::pair<QString, qv::rtmp::Value>> members);
    // A call with one plain-text argument.
    void sendText(const QString& service, const QString& text);
    // A call with a map of the caller's, its members as they stand.
    void sendMap(const QString& service, const QVariantMap& map);

private:
    void call(const QString& service, std::optional<qv::rtmp::Value> argument);

    std::shared_ptr<IUserSession> userSession_;
};
