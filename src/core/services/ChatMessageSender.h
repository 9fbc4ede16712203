/*
 * Sends the local user's chat messages and the request for the public history over the session's
 * main connection. Only the two message sends report an outcome on the signals.
 */
#pragma once

#include <memory>

#include "core/services/IChatMessageService.h"

class IUserSession;

class ChatMessageSender {
public:
    ChatMessageSender(std::shared_ptr<IUserSession> session, std::shared_ptr<SendMessageOnSuccessSignal> onSuccess,
                      std::shared_ptr<SendMessageOnFailureSignal> onFailure);

    void getPublicChatMessages();
    void sendPublicMessage(const ChatMessageVO& message);
    void sendPrivateMessage(const ChatMessageVO& message);

private:
    void send(const QString& call, const ChatMessageVO& message);

    /* May be null; every call then does nothing. */
    std::shared_ptr<IUserSession> session_;
    std::shared_ptr<SendMessageOnSuccessSignal> onSuccess_;
    std::shared_ptr<SendMessageOnFailureSignal> onFailure_;
};
