#pragma once

// Placeholder interface: its members come with the feature that builds ScreenshareService.
class IScreenshareService {
public:
    virtual ~IScreenshareService() = default;
};
