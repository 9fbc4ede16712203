/*
 * Owns the public conversation and the list of private ones, and passes their messages on through
 * its own signals. Private conversations are handed out as shared pointers, while the public chat
 * and the list are references that end with the session. The forwarding listeners capture this
 * object's address, so a copied session would leave them pointing at the old one.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/chat/IChatMessagesSession.h"

class ChatMessagesSession : public IChatMessagesSession {
public:
    ChatMessagesSession();
    ~ChatMessagesSession() override;
    ChatMessagesSession(const ChatMessagesSession&) = delete;
    ChatMessagesSession& operator=(const ChatMessagesSession&) = delete;

    PrivateChatMessagePtr getPrivateMessages(const QString& partnerId, const QString& partnerName) override;
    void newPrivateMessage(const QString& partnerId, const QString& partnerName, const ChatMessageVO& record) override;
    PrivateChatMessagePtr addUserToPrivateMessages(const QString& partnerId, const QString& partnerName) override;
    ChatMessages& publicChat() override { return *publicChat_; }
    PrivateChatList& privateChats() override { return *privateChats_; }
    ChatMessageChangeSignal& chatMessageChangeSignal() override { return chatMessageChange_; }
    NewChatMessageSignal& newChatMessageSignal() override { return newChatMessage_; }
    void chatMessageDispatchSignal(const QString& partnerId) override;

private:
    // Null when no conversation has that id.
    PrivateChatMessagePtr find(const QString& partnerId) const;

    std::unique_ptr<ChatMessages> publicChat_;
    std::unique_ptr<PrivateChatList> privateChats_;
    // Conversations may outlive the session in a holder's hands; their forwarding to it is
    // taken back when it ends.
    std::vector<std::pair<std::weak_ptr<PrivateChatMessage>, qv::ListenerId>> forwardings_;
    // Carries the partner's id, whereas newChatMessage_ carries the sender's.
    ChatMessageChangeSignal chatMessageChange_;
    NewChatMessageSignal newChatMessage_;
};
