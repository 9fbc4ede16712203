/*
 * Routes the calls a server makes on a link to this object's methods. clientMethods fills the
 * table with lambdas that unpack the raw arguments, and onMessageFromServer hands name and body to
 * the shared listener list. The lambdas hold a plain this, so the object must outlive the table's
 * use.
 */
#include "core/connection/DefaultConnectionCallback.h"

#include <algorithm>

using qv::rtmp::Value;

Value DefaultConnectionCallback::onBWCheck(const std::vector<Value>&) { return Value::number(0); }

void DefaultConnectionCallback::onBWDone(const std::vector<Value>&) {}

void DefaultConnectionCallback::onMessageFromServer(const QString& name, const QVariantMap& body) {
    if (name.isEmpty()) return;
    // A snapshot: receivers register listeners and close links from inside a message.
    const auto snapshot = listeners_;
    // The copied pointers keep a listener alive if it is removed mid-message: it still gets this
    // message, while one added now waits for the next.
    for (const auto& l : snapshot) l->onMessage(name, body);
}

void DefaultConnectionCallback::addMessageListener(const std::shared_ptr<IMessageListener>& listener) {
    if (listener) listeners_.push_back(listener);
}

void DefaultConnectionCallback::removeMessageListener(const std::shared_ptr<IMessageListener>& listener) {
    // Only the earliest match goes: a listener added twice hears each message twice and needs two
    // removals.
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) listeners_.erase(it);
}

void DefaultConnectionCallback::clearMessageListeners() { listeners_.clear(); }

void DefaultConnectionCallback::clientMethods(qv::rtmp::ClientTable& table) {
    table.add(QStringLiteral("onBWCheck"), [this](const std::vector<Value>& a) { return onBWCheck(a); });
    table.add(QStringLiteral("onBWDone"), [this](const std::vector<Value>& a) {
        onBWDone(a);
        return Value();
    });
    table.add(QStringLiteral("onMessageFromServer"), [this](const std::vector<Value>& a) {
        // A name that is not a text counts as none.
        const QString name = !a.empty() && a[0].isString() ? a[0].toString() : QString();
        onMessageFromServer(name, a.size() > 1 ? a[1].toVariant().toMap() : QVariantMap());
        return Value();
    });
}
