#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/IMessageListener.h"
#include "core/services/messages/ServerMessage.h"
#include "model/chat/ChatMessageVO.h"

class IUserSession;
class IChatMessagesSession;

class ChatMessageReceiver : public IMessageListener {
public:
    // The records of a history reply, in list order.
    struct History {
        std::vector<ChatMessageVO> records;
    };

    // A public or private message: the ten record members on the body itself.
    static std::optional<ChatMessageVO> decodeMessage(const QVariantMap& body, qv::msg::Rejection& why);
    // The history reply: a JSON list of records in `msg`.
    static std::optional<History> decodeHistory(const QVariantMap& body, qv::msg::Rejection& why);

    ChatMessageReceiver(std::shared_ptr<IUserSession> session, std::shared_ptr<IChatMessagesSession> chat);

    void onMessage(const QString& messageName, const QVariantMap& body) override { handle(messageName, body); }
    // True when the message was one of this receiver's and was applied.
    bool handle(const QString& messageName, const QVariantMap& body);
    const qv::msg::MessageTable& table() const { return table_; }

private:
    void applyPublic(const ChatMessageVO& record);
    void applyPrivate(const ChatMessageVO& record);
    void applyHistory(const History& history);

    // Weakly: the session owns the connection, which owns this receiver.
    std::weak_ptr<IUserSession> session_;
    std::shared_ptr<IChatMessagesSession> chat_;
    qv::msg::MessageTable table_{QStringLiteral("org.quorvia.ChatMessageReceiver")};
};
