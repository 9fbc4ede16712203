#pragma once

// Placeholder interface: its members come with the feature that builds ScreenshareConnection.
class IScreenshareConnection {
public:
    virtual ~IScreenshareConnection() = default;
};
