#pragma once
// The chat message record exchanged with the server.

#include <QString>
#include <QVariantMap>
#include <limits>

class ChatMessageVO {
public:
    static inline const QString PUBLIC_CHAT = QStringLiteral("PUBLIC_CHAT");
    static inline const QString PRIVATE_CHAT = QStringLiteral("PRIVATE_CHAT");
    static inline const QString PUBLIC_CHAT_USERID = QStringLiteral("public_chat_userid");
    static inline const QString PUBLIC_CHAT_USERNAME = QStringLiteral("public_chat_username");

    // Unset texts are null; unset numbers are NaN.
    QString chatType;
    QString fromUserID;
    QString fromUsername;
    QString fromColor;                                           // an RGB value written as a decimal number
    double fromTime = std::numeric_limits<double>::quiet_NaN();  // ms since 1970-01-01 UTC
    // UTC minus local time, in minutes (zones east of UTC are negative).
    double fromTimezoneOffset = std::numeric_limits<double>::quiet_NaN();
    QString fromLang;
    QString toUserID = PUBLIC_CHAT_USERID;
    QString toUsername = PUBLIC_CHAT_USERNAME;
    QString message;  // exactly as typed or received

    // The argument of the chat send calls: the ten fields under their own names, the two
    // times as numbers and the rest as texts.
    QVariantMap toObj() const;
};
