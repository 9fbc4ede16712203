#pragma once

// Placeholder interface: its members come with the feature that builds QuorviaConnection.
class IQuorviaConnection {
public:
    virtual ~IQuorviaConnection() = default;
};
