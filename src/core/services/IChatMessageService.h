#pragma once

// Placeholder interface: its members come with the feature that builds ChatMessageService.
class IChatMessageService {
public:
    virtual ~IChatMessageService() = default;
};
