#pragma once
// Local notifications through the desktop's notification service on the session bus
// (org.freedesktop.Notifications). Without a session bus, or without the service on it, posting
// and cancelling do nothing.

#include <QHash>
#include <QObject>
#include <QSet>

#include "core/runtime/ILocalNotifications.h"

class QDBusConnection;

class DesktopNotifications : public QObject, public ILocalNotifications {
    Q_OBJECT

public:
    DesktopNotifications();
    // On another bus (tests run a bus of their own).
    explicit DesktopNotifications(const QDBusConnection& bus);
    ~DesktopNotifications() override;

    void post(const LocalNotification& notification) override;
    void cancel(const QString& code) override;

    // The service's id of the notification under the code; 0 when none is known.
    uint idOf(const QString& code) const { return ids_.value(code, 0); }

private:
    bool serviceAvailable() const;

    QString busName_;
    // Codes whose notification the service has numbered; a code cancelled before its number
    // arrives is closed when it does.
    QHash<QString, uint> ids_;
    QHash<QString, int> pending_;
    QSet<QString> inFlight_;
    QHash<QString, bool> cancelWhenNumbered_;
};
