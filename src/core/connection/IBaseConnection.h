#pragma once

// Placeholder interface: its members come with the feature that builds BaseConnection.
class IBaseConnection {
public:
    virtual ~IBaseConnection() = default;
};
