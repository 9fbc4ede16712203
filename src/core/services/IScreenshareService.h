#pragma once

// The screen-share service as the join flow uses it. Placeholder interface in part: the other
// members come with the feature that builds ScreenshareService.
class IScreenshareService {
public:
    virtual ~IScreenshareService() = default;
    // Registers the screen-share receiver on the session's sharing link and announces the user.
    virtual void setupMessageSenderReceiver() = 0;
};
