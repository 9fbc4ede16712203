/*
 * Turns chat records into remote calls on the session's main connection. The two public send
 * methods differ only in the call name they hand to send, which converts the record and routes the
 * outcome text to one of the two shared signals. The connection is looked up anew for every call,
 * and without one the call is dropped silently.
 */
#include "core/services/ChatMessageSender.h"

#include "core/connection/IQuorviaConnection.h"
#include "model/IUserSession.h"

using qv::rtmp::Value;

ChatMessageSender::ChatMessageSender(std::shared_ptr<IUserSession> session,
                                     std::shared_ptr<SendMessageOnSuccessSignal> onSuccess,
                                     std::shared_ptr<SendMessageOnFailureSignal> onFailure)
    : session_(std::move(session)), onSuccess_(std::move(onSuccess)), onFailure_(std::move(onFailure)) {}

void ChatMessageSender::getPublicChatMessages() {
    const auto connection = session_ ? session_->mainConnection() : nullptr;
    if (!connection) return;
    // The answer comes as a server message; the call's own outcome says nothing more.
    connection->sendMessage(QStringLiteral("chat.sendPublicChatHistory"), nullptr, nullptr);
}

void ChatMessageSender::sendPublicMessage(const ChatMessageVO& message) {
    send(QStringLiteral("chat.sendPublicMessage"), message);
}

void ChatMessageSender::sendPrivateMessage(const ChatMessageVO& message) {
    send(QStringLiteral("chat.sendPrivateMessage"), message);
}

void ChatMessageSender::send(const QString& call, const ChatMessageVO& message) {
    const auto connection = session_ ? session_->mainConnection() : nullptr;
    // Neither signal fires in this case, so a caller waiting for an outcome gets none.
    if (!connection) return;
    std::vector<std::pair<QString, Value>> members;
    const QVariantMap obj = message.toObj();
    for (auto it = obj.cbegin(); it != obj.cend(); ++it) {
        // Only a member held exactly as a double goes out as a number. An int 5 would take the
        // other branch and be sent as the text "5".
        if (it->typeId() == QMetaType::Double)
            members.emplace_back(it.key(), Value::number(it->toDouble()));
        else
            members.emplace_back(it.key(), Value::string(it->toString()));
    }
    // The signals are the service's and outlive this sender, which a new join replaces.
    auto onSuccess = onSuccess_;
    auto onFailure = onFailure_;
    connection->sendMessage(
        call,
        [onSuccess](const QString& text) {
            if (onSuccess) onSuccess->dispatch(text);
        },
        [onFailure](const QString& text) {
            if (onFailure) onFailure->dispatch(text);
        },
        Value::object(std::move(members)));
}
