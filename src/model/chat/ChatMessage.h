#pragma once

#include <QString>

// One displayed message.
struct ChatMessage {
    QString senderId;
    QString name;
    QString senderText;  // plain text, unchanged from the record
    double fromTime = 0;
    QString time;  // "HH:mm" in the device's own time zone

    bool operator==(const ChatMessage&) const = default;
};
