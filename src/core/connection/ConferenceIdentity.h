#pragma once

#include <QString>

// Who joins which conference: the fields of the enter reply that the conference connection
// sends on connect. The connect command fills it from the conference parameters.
struct ConferenceIdentity {
    QString username;
    QString role;
    QString room;
    QString voicebridge;
    bool record = true;
    QString externUserID;
    QString internalUserID;
    bool guestDefined = false;  // the enter reply had a guest member
    bool guest = false;
};
