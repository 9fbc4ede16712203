#pragma once

// Placeholder interface: its members come with the feature that builds ChatMessagesSession.
class IChatMessagesSession {
public:
    virtual ~IChatMessagesSession() = default;
};
