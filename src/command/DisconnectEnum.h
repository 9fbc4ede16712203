#pragma once

// The disconnect codes that DisconnectUserSignal carries to the disconnect page.
class DisconnectEnum {
public:
    static constexpr int CONNECTION_STATUS_MEETING_ENDED = 1;
    static constexpr int CONNECTION_STATUS_CONNECTION_DROPPED = 2;
    static constexpr int CONNECTION_STATUS_USER_LOGGED_OUT = 3;
    static constexpr int CONNECTION_STATUS_USER_KICKED_OUT = 4;
    static constexpr int CONNECTION_STATUS_MODERATOR_DENIED = 5;
};
