#pragma once

#include <QString>
#include <QVariant>

// A receiver of server messages, registered on a link object; the body is the message's object
// as the server sent it (a QVariantMap for an object).
class IMessageListener {
public:
    virtual ~IMessageListener() = default;
    virtual void onMessage(const QString& messageName, const QVariant& body) = 0;
};
