#pragma once
// The meeting's chat: the public conversation and one private conversation per partner.

#include <QString>

#include "model/chat/ChatMessageVO.h"
#include "model/chat/ChatMessages.h"
#include "model/chat/PrivateChatList.h"
#include "model/chat/PrivateChatMessage.h"
#include "qv/signals/Signal.h"

// (sender's user id, whether the message went to the public conversation)
class NewChatMessageSignal : public qv::Signal<QString, bool> {};

class IChatMessagesSession {
public:
    virtual ~IChatMessagesSession() = default;

    // The conversation with that partner; a new, empty one (with that name) when there is none.
    virtual PrivateChatMessagePtr getPrivateMessages(const QString& partnerId, const QString& partnerName) = 0;
    // Files the record in the partner's conversation (made when missing), then announces the
    // partner on chatMessageChangeSignal.
    virtual void newPrivateMessage(const QString& partnerId, const QString& partnerName,
                                   const ChatMessageVO& record) = 0;
    // Always makes a new conversation; announces nothing.
    virtual PrivateChatMessagePtr addUserToPrivateMessages(const QString& partnerId, const QString& partnerName) = 0;
    virtual ChatMessages& publicChat() = 0;
    virtual PrivateChatList& privateChats() = 0;
    // (partner's user id) of the private conversation that just received a message.
    virtual ChatMessageChangeSignal& chatMessageChangeSignal() = 0;
    virtual NewChatMessageSignal& newChatMessageSignal() = 0;
    virtual void chatMessageDispatchSignal(const QString& partnerId) = 0;
};
