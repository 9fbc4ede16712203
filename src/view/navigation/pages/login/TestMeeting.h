#pragma once
// The test meeting's join address that a debug build joins when it is started without a link.
// It is a build-time setting (QV_TEST_MEETING_URL), empty unless the builder sets it, and a
// release build never has one.

#include <QString>

class TestMeeting {
public:
    static QString joinUrl();
};
