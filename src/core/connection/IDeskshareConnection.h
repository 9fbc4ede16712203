#pragma once

// Placeholder interface: its members come with the feature that builds DeskshareConnection.
class IDeskshareConnection {
public:
    virtual ~IDeskshareConnection() = default;
};
