#pragma once

#include <QString>

// The disconnect page's state that shows each disconnect code.
class DisconnectType {
public:
    static inline const QString CONNECTION_STATUS_MEETING_ENDED_STRING = QStringLiteral("MEETING_ENDED");
    static inline const QString CONNECTION_STATUS_CONNECTION_DROPPED_STRING = QStringLiteral("CONNECTION_DROPPED");
    static inline const QString CONNECTION_STATUS_USER_LOGGED_OUT_STRING = QStringLiteral("USER_LOGGED_OUT");
    static inline const QString CONNECTION_STATUS_USER_KICKED_OUT_STRING = QStringLiteral("USER_KICKED_OUT");
    static inline const QString CONNECTION_STATUS_MODERATOR_DENIED_STRING = QStringLiteral("MODERATOR_DENIED");

    // The state name of a code; empty for a code that has none.
    static QString forCode(int code) {
        switch (code) {
        case 1: return CONNECTION_STATUS_MEETING_ENDED_STRING;
        case 2: return CONNECTION_STATUS_CONNECTION_DROPPED_STRING;
        case 3: return CONNECTION_STATUS_USER_LOGGED_OUT_STRING;
        case 4: return CONNECTION_STATUS_USER_KICKED_OUT_STRING;
        case 5: return CONNECTION_STATUS_MODERATOR_DENIED_STRING;
        default: return {};
        }
    }
};
