/*
 * Copies a chat record field by field into a variant map. Nothing is checked or left out, so an
 * unset number goes in as NaN and an unset text as a null string.
 */
#include "model/chat/ChatMessageVO.h"

QVariantMap ChatMessageVO::toObj() const {
    QVariantMap o;
    o.insert(QStringLiteral("chatType"), chatType);
    o.insert(QStringLiteral("fromUserID"), fromUserID);
    o.insert(QStringLiteral("fromUsername"), fromUsername);
    o.insert(QStringLiteral("fromColor"), fromColor);
    o.insert(QStringLiteral("fromTime"), fromTime);
    o.insert(QStringLiteral("fromTimezoneOffset"), fromTimezoneOffset);
    o.insert(QStringLiteral("fromLang"), fromLang);
    o.insert(QStringLiteral("toUserID"), toUserID);
    o.insert(QStringLiteral("toUsername"), toUsername);
    o.insert(QStringLiteral("message"), message);
    return o;
}
