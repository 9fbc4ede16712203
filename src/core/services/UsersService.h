#pragma once

#include "core/services/IUsersService.h"

// Placeholder: sends nothing and receives nothing yet; the feature that builds it replaces this
// class.
class UsersService : public IUsersService {
public:
    void setupMessageSenderReceiver() override {}
    void validateToken() override {}
    void getGuestPolicy() override {}
    void queryForParticipants() override {}
    void queryForRecordingStatus() override {}
};
