#pragma once
// The device's local notifications: one notification per code, posted and cancelled by the
// application itself.

#include <QDateTime>
#include <QString>

struct LocalNotification {
    QString code;
    QString title;
    QString body;
    QDateTime time;
    // Stays until the application cancels it.
    bool ongoing = false;
    bool vibrate = false;
    bool sound = false;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Replaces a notification posted earlier under the same code.
    virtual void post(const LocalNotification& notification) = 0;
    // Nothing happens when none is posted under the code.
    virtual void cancel(const QString& code) = 0;
};
