/*
 * Turns a post into an asynchronous Notify call and files the number the service answers with
 * under the notification's code, so that a later post can replace it and a cancel can close it.
 * The post, its reply handler and the cancel share tables keyed by that code. The reply arrives
 * later through the event loop, so a cancel may run in between; it then leaves a mark that the
 * reply handler acts on.
 */
#include "core/runtime/DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// A service that does not answer must not hold the application's thread.
constexpr int kCallTimeoutMs = 5000;

// An empty name, as the default constructor leaves it, means the session bus; any other name looks
// up a connection already opened under it.
QDBusConnection busByName(const QString& name) {
    return name.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name);
}
}  // namespace

DesktopNotifications::DesktopNotifications() = default;

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus) : busName_(bus.name()) {}

DesktopNotifications::~DesktopNotifications() = default;

bool DesktopNotifications::serviceAvailable() const {
    QDBusConnection bus = busByName(busName_);
    if (!bus.isConnected() || !bus.interface()) return false;
    // Waits for the bus to answer; an error reply reads as false.
    return bus.interface()->isServiceRegistered(kService).value();
}

void DesktopNotifications::post(const LocalNotification& n) {
    if (!serviceAvailable()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    QVariantMap hints;
    // An ongoing notification stays in the tray; the service keeps it until it is closed.
    hints.insert(QStringLiteral("resident"), n.ongoing);
    hints.insert(QStringLiteral("suppress-sound"), !n.sound);
    // The second argument is the number to replace, 0 for a new notification. The last is the
    // expiry: 0 never expires, -1 leaves the time to the service.
    call << QCoreApplication::applicationName() << idOf(n.code) << QString() << n.title << n.body << QStringList()
         << hints << (n.ongoing ? 0 : -1);
    // Two quick posts of one code raise the count to 2; the first reply still carries 1 and is
    // ignored.
    const int generation = ++pending_[n.code];
    inFlight_.insert(n.code);
    // A new post revokes a cancel that was still waiting for a number.
    cancelWhenNumbered_.remove(n.code);
    auto* watcher = new QDBusPendingCallWatcher(busByName(busName_).asyncCall(call, kCallTimeoutMs), this);
    const QString code = n.code;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, code, generation](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        if (pending_.value(code) != generation) return;  // a later post of the code answers for it
        inFlight_.remove(code);
        if (reply.isError()) {
            cancelWhenNumbered_.remove(code);
            return;
        }
        const uint id = reply.value();
        if (cancelWhenNumbered_.take(code)) {
            QDBusMessage close =
                QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"));
            close << id;
            busByName(busName_).asyncCall(close, kCallTimeoutMs);
            return;
        }
        ids_.insert(code, id);
    });
}

void DesktopNotifications::cancel(const QString& code) {
    // Posted, and its number still on its way: closed when it arrives.
    if (inFlight_.contains(code)) cancelWhenNumbered_.insert(code, true);
    // Taking the number also forgets it, so a repeated cancel finds 0 and stops here.
    const uint id = ids_.take(code);
    if (id == 0) return;
    QDBusConnection bus = busByName(busName_);
    if (!bus.isConnected()) return;
    QDBusMessage close = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"));
    close << id;
    bus.asyncCall(close, kCallTimeoutMs);
}
