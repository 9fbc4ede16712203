#pragma once

#include <QDateTime>
#include <QString>

class ChatUtil {
public:
    // The local hour, "00" to "23".
    static QString getHours(const QDateTime& date);
    // The local minute, "00" to "59".
    static QString getMinutes(const QDateTime& date);
    // "HH:mm" in the device's time zone for a time in milliseconds since 1970; "" for a time
    // that is not a number or lies beyond the dates a message can carry.
    static QString timeText(double msecsSinceEpoch);
};
