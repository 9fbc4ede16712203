#pragma once
// The login page's view states and the failure reason that selects each.

#include <QString>
#include <optional>

class LoginPageStates {
public:
    static inline const QString BASE = QStringLiteral("Base");
    static inline const QString NO_REDIRECT = QStringLiteral("NoRedirect");
    static inline const QString INVALID_MEETING_IDENTIFIER = QStringLiteral("InvalidMeetingIdentifier");
    static inline const QString CHECKSUM_ERROR = QStringLiteral("ChecksumError");
    static inline const QString INVALID_PASSWORD = QStringLiteral("InvalidPassword");
    static inline const QString INVALID_URL = QStringLiteral("InvalidURL");
    static inline const QString GENERIC_ERROR = QStringLiteral("GenericError");
    static inline const QString AUTH_TOKEN_TIMED_OUT = QStringLiteral("AuthTokenTimedOut");
    static inline const QString AUTH_TOKEN_INVALID = QStringLiteral("AuthTokenInvalid");

    static inline const QString EMPTY_JOIN_URL = QStringLiteral("emptyJoinUrl");

    // The state a failure reason selects. "emptyJoinUrl" selects "NoRedirect" only when no recent
    // rooms are stored, and otherwise none (the state stays); every reason not named selects
    // "GenericError".
    static std::optional<QString> forReason(const QString& reason, bool roomsStored) {
        if (reason == EMPTY_JOIN_URL) return roomsStored ? std::nullopt : std::optional<QString>(NO_REDIRECT);
        if (reason == QLatin1String("invalidMeetingIdentifier")) return INVALID_MEETING_IDENTIFIER;
        if (reason == QLatin1String("checksumError")) return CHECKSUM_ERROR;
        if (reason == QLatin1String("invalidPassword")) return INVALID_PASSWORD;
        if (reason == QLatin1String("invalidURL")) return INVALID_URL;
        if (reason == QLatin1String("authTokenTimedOut")) return AUTH_TOKEN_TIMED_OUT;
        if (reason == QLatin1String("authTokenInvalid")) return AUTH_TOKEN_INVALID;
        return GENERIC_ERROR;
    }
};
