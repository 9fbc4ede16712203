// Local notifications through the desktop's notification service, on a session bus of the
// test's own with a notification service written here.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QProcess>

#include "core/runtime/DesktopNotifications.h"
#include "support/FakeRtmpServer.h"
#include "support/Wait.h"

namespace {

// Takes the desktop's place on the test's bus. The class info fixes the interface name under which
// the slots are exported; without it Qt would make up a name from the class, and calls to
// org.freedesktop.Notifications would find no method. It only records what it is sent, for the
// test to read directly.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One entry for each Notify call, so a replacement adds a second entry with the same id
    // instead of changing the first.
    struct Shown {
        uint id;
        uint replaces;
        QString summary, body;
        QVariantMap hints;
        int timeout;
    };
    std::vector<Shown> shown;
    std::vector<uint> closed;

public slots:
    uint Notify(const QString&, uint replaces, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int timeout) {
        // A nonzero replaces id is kept, otherwise the counter moves on first, so numbering starts
        // at 1 and 0 stays free for "none". For example, a first post gets 1, a repost replacing 1
        // gets 1 again, and the next new one gets 2.
        const uint id = replaces ? replaces : ++last_;
        shown.push_back({id, replaces, summary, body, hints, timeout});
        return id;
    }
    void CloseNotification(uint id) { closed.push_back(id); }

private:
    uint last_ = 0;
};

struct Bus : ::testing::Test {
    QProcess daemon;
    QString address;
    void SetUp() override {
        // With --nofork the daemon stays this process's child, so kill() in TearDown reaches it.
        // With --print-address it writes its address to standard output, where it is read as one
        // line.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!daemon.waitForStarted(3000)) GTEST_SKIP() << "no dbus-daemon";
        ASSERT_TRUE(daemon.waitForReadyRead(3000));
        address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
    }
    void TearDown() override {
        // Qt keeps connections by name, so both are dropped here, before their daemon goes; a
        // later connectToBus with the same name would otherwise get the old one.
        QDBusConnection::disconnectFromBus("client");
        QDBusConnection::disconnectFromBus("service");
        daemon.kill();
        daemon.waitForFinished(3000);
    }
};

LocalNotification running() {
    LocalNotification n;
    n.code = "running";
    n.title = "Quorvia";
    n.body = "You are still in the meeting";
    n.time = QDateTime::currentDateTime();
    n.ongoing = true;
    return n;
}

}  // namespace

TEST_F(Bus, PostsAndCancelsThroughTheService) {
    QDBusConnection client = QDBusConnection::connectToBus(address, "client");
    QDBusConnection serviceBus = QDBusConnection::connectToBus(address, "service");
    ASSERT_TRUE(client.isConnected() && serviceBus.isConnected());
    DesktopNotifications notifications(client);

    // No service on the bus: nothing happens, and nothing waits.
    notifications.post(running());
    notifications.cancel("running");
    spin(100);

    NotificationService service;
    // The object goes up before the name is claimed, so whoever sees the name can already call it.
    ASSERT_TRUE(serviceBus.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService("org.freedesktop.Notifications"));
    ASSERT_TRUE(
        waitFor([&] { return client.interface()->isServiceRegistered("org.freedesktop.Notifications").value(); }));

    notifications.post(running());
    ASSERT_TRUE(waitFor([&] { return notifications.idOf("running") != 0; }));
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].summary, "Quorvia");
    EXPECT_EQ(service.shown[0].body, "You are still in the meeting");
    EXPECT_EQ(service.shown[0].timeout, 0);  // stays until cancelled
    EXPECT_TRUE(service.shown[0].hints.value("resident").toBool());
    EXPECT_TRUE(service.shown[0].hints.value("suppress-sound").toBool());
    // Posted again under the code: it replaces the one shown.
    notifications.post(running());
    ASSERT_TRUE(waitFor([&] { return service.shown.size() == 2; }));
    EXPECT_EQ(service.shown[1].replaces, service.shown[0].id);
    // The entry appears while the service runs Notify, which is before the client has received the
    // returned id.
    spin(100);  // its answer is back

    notifications.cancel("running");
    ASSERT_TRUE(waitFor([&] { return !service.closed.empty(); }));
    EXPECT_EQ(service.closed, std::vector<uint>{service.shown[0].id});
    EXPECT_EQ(notifications.idOf("running"), 0u);

    // Cancelled before the service has numbered it: it is closed once the number arrives.
    notifications.post(running());
    // The answer to post() needs the event loop, which doesn't run between these two lines, so the
    // id is still unknown here.
    notifications.cancel("running");
    ASSERT_TRUE(waitFor([&] { return service.closed.size() == 2; }));
    EXPECT_EQ(service.closed[1], service.shown.back().id);
    EXPECT_EQ(notifications.idOf("running"), 0u);
    // A code with nothing posted.
    notifications.cancel("other");
    spin(50);
    // The count stays at the two earlier closes, so an unknown code sends nothing to the service.
    EXPECT_EQ(service.closed.size(), 2u);
}

#include "NotificationsTest.moc"
