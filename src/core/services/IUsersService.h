#pragma once

// The users service as the join flow uses it. Placeholder interface in part: the other members
// come with the feature that builds UsersService.
class IUsersService {
public:
    virtual ~IUsersService() = default;
    // Registers the users receiver on the session's conference connection.
    virtual void setupMessageSenderReceiver() = 0;
    virtual void validateToken() = 0;
    virtual void getGuestPolicy() = 0;
    virtual void queryForParticipants() = 0;
    virtual void queryForRecordingStatus() = 0;
};
