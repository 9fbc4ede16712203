#pragma once

// Placeholder interface: its members come with the feature that builds WhiteboardService.
class IWhiteboardService {
public:
    virtual ~IWhiteboardService() = default;
};
