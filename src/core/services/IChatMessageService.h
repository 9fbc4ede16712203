#pragma once

// The chat service as the join flow uses it. Placeholder interface in part: the other members
// come with the feature that builds ChatMessageService.
class IChatMessageService {
public:
    virtual ~IChatMessageService() = default;
    virtual void setupMessageSenderReceiver() = 0;
    // Puts the welcome text into the public chat as a local message.
    virtual void sendWelcomeMessage() = 0;
    virtual void getPublicChatMessages() = 0;
};
