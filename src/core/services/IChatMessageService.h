#pragma once
// The client's side of the chat: sending the local user's messages and asking for the public
// history; the receiver files what the server sends in the chat conversations.

#include <QString>

#include "model/chat/ChatMessageVO.h"
#include "qv/signals/Signal.h"

// (the conference connection's outcome text of the send)
class SendMessageOnSuccessSignal : public qv::Signal<QString> {};
class SendMessageOnFailureSignal : public qv::Signal<QString> {};

class IChatMessageService {
public:
    virtual ~IChatMessageService() = default;

    virtual SendMessageOnSuccessSignal& sendMessageOnSuccessSignal() = 0;
    virtual SendMessageOnFailureSignal& sendMessageOnFailureSignal() = 0;
    // A new sender and receiver for the session's current conference connection; the receiver
    // is registered on it.
    virtual void setupMessageSenderReceiver() = 0;
    virtual void getPublicChatMessages() = 0;
    virtual void sendPublicMessage(const ChatMessageVO& message) = 0;
    virtual void sendPrivateMessage(const ChatMessageVO& message) = 0;
    // Files the meeting's welcome text in the public conversation as a local message.
    virtual void sendWelcomeMessage() = 0;
};
