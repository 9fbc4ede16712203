#pragma once

// Placeholder interface: its members come with the feature that builds UserSession.
class IUserSession {
public:
    virtual ~IUserSession() = default;
};
