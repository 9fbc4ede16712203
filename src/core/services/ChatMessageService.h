/*
 * Chat service that owns the outcome signals for its whole life and a sender and receiver that
 * each setup replaces. Calls are forwarded to the sender, while the receiver is shared with the
 * connection it listens on.
 */
#pragma once

#include <memory>

#include "core/services/IChatMessageService.h"
#include "qv/di/Injector.h"

class IUserSession;
class IConferenceParameters;
class IChatMessagesSession;
class ChatMessageSender;
class ChatMessageReceiver;

class ChatMessageService : public IChatMessageService {
public:
    ChatMessageService();
    ~ChatMessageService() override;

    void inject(qv::di::Injector& in);

    // Safe to dereference at any time, since the constructor creates both signals and nothing
    // replaces them.
    SendMessageOnSuccessSignal& sendMessageOnSuccessSignal() override { return *onSuccess_; }
    SendMessageOnFailureSignal& sendMessageOnFailureSignal() override { return *onFailure_; }
    void setupMessageSenderReceiver() override;
    void getPublicChatMessages() override;
    void sendPublicMessage(const ChatMessageVO& message) override;
    void sendPrivateMessage(const ChatMessageVO& message) override;
    void sendWelcomeMessage() override;

    // For owners that build one without the context.
    void setCollaborators(std::shared_ptr<IUserSession> session, std::shared_ptr<IConferenceParameters> parameters,
                          std::shared_ptr<IChatMessagesSession> chat);

    // Null until setupMessageSenderReceiver has run; a later setup makes a different object.
    std::shared_ptr<ChatMessageReceiver> receiver() const { return receiver_; }

private:
    // Copied into the sender and receiver during the setup, so changing these afterwards has no
    // effect on the existing pair.
    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<IConferenceParameters> conferenceParameters_;
    std::shared_ptr<IChatMessagesSession> chatMessagesSession_;
    std::shared_ptr<SendMessageOnSuccessSignal> onSuccess_;
    std::shared_ptr<SendMessageOnFailureSignal> onFailure_;
    std::unique_ptr<ChatMessageSender> sender_;
    std::shared_ptr<ChatMessageReceiver> receiver_;
};
