#pragma once

// Placeholder interface: its members come with the feature that builds LoginService.
class ILoginService {
public:
    virtual ~ILoginService() = default;
};
