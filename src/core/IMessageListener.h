#pragma once
// A receiver of server messages. A connection hands every message with a non-empty name to
// each registered listener in registration order; a listener acts on the names it knows and
// ignores every other name.

#include <QString>
#include <QVariantMap>

class IMessageListener {
public:
    virtual ~IMessageListener() = default;
    // body: the message's payload object (for most messages its "msg" member holds a JSON
    // text).
    virtual void onMessage(const QString& messageName, const QVariantMap& body) = 0;
};
