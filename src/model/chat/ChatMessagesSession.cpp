/*
 * Routes chat to one public conversation and a list of private ones, and merges their signals into
 * one whose flag tells public from private. A private record is filed by partner id: the
 * conversation is found or made, adding the record fires the forwarded signal, and the partner's
 * id is dispatched last.
 */
#include "model/chat/ChatMessagesSession.h"

ChatMessagesSession::ChatMessagesSession()
    : publicChat_(std::make_unique<ChatMessages>()), privateChats_(std::make_unique<PrivateChatList>()) {
    // The public conversation is owned here alone and ends with the session, so this listener
    // needs no removal.
    publicChat_->chatMessageChangeSignal().add(
        [this](const QString& senderId) { newChatMessage_.dispatch(senderId, true); });
}

ChatMessagesSession::~ChatMessagesSession() {
    for (const auto& [conversation, id] : forwardings_)
        if (auto c = conversation.lock()) c->privateChat().chatMessageChangeSignal().remove(id);
}

// A linear search; if a partner was added twice, the conversation made first is the one found.
PrivateChatMessagePtr ChatMessagesSession::find(const QString& partnerId) const {
    for (const auto& c : privateChats_->items())
        if (c->userID() == partnerId) return c;
    return nullptr;
}

PrivateChatMessagePtr ChatMessagesSession::getPrivateMessages(const QString& partnerId, const QString& partnerName) {
    if (auto c = find(partnerId)) return c;
    return addUserToPrivateMessages(partnerId, partnerName);
}

PrivateChatMessagePtr ChatMessagesSession::addUserToPrivateMessages(const QString& partnerId,
                                                                    const QString& partnerName) {
    auto c = std::make_shared<PrivateChatMessage>();
    const qv::ListenerId id = c->privateChat().chatMessageChangeSignal().add(
        [this](const QString& senderId) { newChatMessage_.dispatch(senderId, false); });
    forwardings_.emplace_back(c, id);
    // Set before the append, so the row is complete when views first read it.
    c->setUserID(partnerId);
    c->setUserName(partnerName);
    privateChats_->append(c);
    return c;
}

void ChatMessagesSession::newPrivateMessage(const QString& partnerId, const QString& partnerName,
                                            const ChatMessageVO& record) {
    PrivateChatMessagePtr c = find(partnerId);
    if (!c) c = addUserToPrivateMessages(partnerId, partnerName);
    c->privateChat().newChatMessage(record);
    chatMessageChange_.dispatch(partnerId);
}

void ChatMessagesSession::chatMessageDispatchSignal(const QString& partnerId) {
    chatMessageChange_.dispatch(partnerId);
}
