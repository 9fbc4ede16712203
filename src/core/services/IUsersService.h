#pragma once

// Placeholder interface: its members come with the feature that builds UsersService.
class IUsersService {
public:
    virtual ~IUsersService() = default;
};
