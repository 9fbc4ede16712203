#pragma once

// The whiteboard service as the join flow uses it. Placeholder interface in part: the other
// members come with the feature that builds WhiteboardService.
class IWhiteboardService {
public:
    virtual ~IWhiteboardService() = default;
    virtual void setupMessageSenderReceiver() = 0;
};
