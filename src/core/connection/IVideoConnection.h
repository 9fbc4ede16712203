#pragma once

// Placeholder interface: its members come with the feature that builds VideoConnection.
class IVideoConnection {
public:
    virtual ~IVideoConnection() = default;
};
