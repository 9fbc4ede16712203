#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "core/IMessageListener.h"
#include "model/chat/ChatMessageVO.h"

class IUserSession;
class IChatMessagesSession;

class ChatMessageReceiver : public IMessageListener {
public:
    // What a message turns into once every member it needs has been read and checked.
    struct PublicMessage {
        ChatMessageVO record;
    };
    struct PrivateMessage {
        ChatMessageVO record;
    };
    struct History {
        std::vector<ChatMessageVO> records;
    };
    // Nothing: a name this receiver ignores, or a message that is malformed.
    using Decoded = std::variant<std::monostate, PublicMessage, PrivateMessage, History>;

    static Decoded decode(const QString& messageName, const QVariantMap& body);

    ChatMessageReceiver(std::shared_ptr<IUserSession> session, std::shared_ptr<IChatMessagesSession> chat);

    void onMessage(const QString& messageName, const QVariantMap& body) override;

private:
    void apply(const PublicMessage& m);
    void apply(const PrivateMessage& m);
    void apply(const History& h);

    std::shared_ptr<IUserSession> session_;
    std::shared_ptr<IChatMessagesSession> chat_;
};
