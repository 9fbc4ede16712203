#pragma once

#include "core/services/IChatMessageService.h"

// Placeholder: sends nothing and receives nothing yet; the feature that builds it replaces this
// class.
class ChatMessageService : public IChatMessageService {
public:
    void setupMessageSenderReceiver() override {}
    void sendWelcomeMessage() override {}
    void getPublicChatMessages() override {}
};
