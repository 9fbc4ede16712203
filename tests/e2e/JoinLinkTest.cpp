// The client on a join link, against two demo meetings of the fake meeting server on loopback:
// the root started as main() starts it joins the first meeting and reaches the video chat page
// with the server's participants and public chat; then the real client binary, launched a
// second time with the other meeting's link, hands the link over and exits, and the first
// instance leaves its meeting and joins the other one.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "../join/FetchSettings.h"
#include "Main.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/InvocationChannel.h"
#include "core/runtime/QtRuntime.h"
#include "core/shell/MainParts.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "model/chat/ChatMessages.h"
#include "model/chat/IChatMessagesSession.h"
#include "qv/rtmp/NetConnection.h"

namespace {

// One demo meeting on loopback; it ends when its standard input closes. A join link keeps no
// port of its own through the https-then-http attempts, so each meeting serves its join on a
// default port of this test's private network.
struct DemoMeeting {
    QTemporaryDir dir;
    QProcess proc;
    QJsonObject ready;

    explicit DemoMeeting(const QStringList& ports) {
        proc.setProgram("python3");
        proc.setArguments(QStringList{qEnvironmentVariable("QV_SOURCE_DIR") + "/tests/fake/meeting.py", "--demo",
                                      "--watch-stdin", "--tick", "1", "--log", dir.filePath("log.json")} +
                          ports);
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.start();
        proc.waitForStarted(5000);
        while (proc.state() == QProcess::Running && !proc.canReadLine()) proc.waitForReadyRead(100);
        ready = QJsonDocument::fromJson(proc.readLine()).object();
    }
    ~DemoMeeting() {
        proc.closeWriteChannel();
        if (!proc.waitForFinished(3000)) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }
    QString join() const { return ready.value("join").toString(); }
    QString ca() const { return ready.value("ca").toString(); }
    int rtmpPort() const { return ready.value("rtmp").toInt(); }
};

}  // namespace

TEST(JoinLink, ReachesTheMeetingAndASecondLaunchMovesItToAnother) {
    QTemporaryDir runtimeDir, store;
    ASSERT_TRUE(runtimeDir.isValid() && store.isValid());
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    qputenv("QV_SAVE_DATA_DIR", store.path().toLocal8Bit());
    // The first meeting over http on port 80 (its https attempt on 443 finds nobody).
    DemoMeeting first({"--http-port", "80", "--https-port", "off"});
    ASSERT_FALSE(first.join().isEmpty());

    Main root;
    root.useNotifications<FakeLocalNotifications>();
    root.start();
    ASSERT_NE(root.window(), nullptr);
    InvocationChannel channel(InvocationChannel::defaultPath());
    ASSERT_TRUE(channel.path().startsWith(runtimeDir.path()));
    ASSERT_TRUE(root.acceptInvocations(channel));
    auto ui = std::dynamic_pointer_cast<UserUISession>(root.context().injector().get<IUserUISession>());
    auto session = std::dynamic_pointer_cast<UserSession>(root.context().injector().get<IUserSession>());
    auto chat = root.context().injector().get<IChatMessagesSession>();
    auto runtime = std::dynamic_pointer_cast<QtRuntime>(root.runtime());
    ASSERT_TRUE(ui && session && chat && runtime);

    // The first launch's argument, as main() hands it over on start.
    runtime->invokeWith({first.join()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->currentPage() == QStringLiteral("videochat"); }, 30000));
    EXPECT_EQ(session->joinUrl(), first.join());
    EXPECT_GT(session->userList()->users().size(), 1u);  // the server's participants, not only us
    EXPECT_TRUE(session->userList()->me());
    EXPECT_GT(chat->publicChat().count(), 1);  // the server's history besides the welcome text
    auto firstLink = session->mainConnection();
    ASSERT_TRUE(firstLink && firstLink->connection() && firstLink->connection()->connected());
    EXPECT_TRUE(firstLink->connection()->uri().contains(QString(":%1/").arg(first.rtmpPort())));

    // The other meeting over https on port 443, with its test authority trusted by this process,
    // which the second launch hands the link to.
    DemoMeeting second({"--https-port", "443"});
    ASSERT_FALSE(second.join().isEmpty());
    ASSERT_TRUE(second.join().startsWith("https://"));
    TrustTestCa trust(second.ca());

    // A second launch of the real client with the other meeting's link hands it over and ends.
    QProcess launch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    launch.setProcessEnvironment(env);
    launch.start(qEnvironmentVariable("QV_BINARY_DIR") + "/bin/quorvia-client", {second.join()});
    ASSERT_TRUE(launch.waitForStarted(5000));
    // It blocks on nothing of ours: the line waits in the socket until this loop reads it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return launch.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launch.exitCode(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return session->joinUrl() == second.join(); }, 10000));
    EXPECT_FALSE(firstLink->connection()->connected());  // the first meeting was left
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto link = session->mainConnection();
            return link != firstLink && ui->currentPage() == QStringLiteral("videochat");
        },
        30000));
    auto secondLink = session->mainConnection();
    ASSERT_TRUE(secondLink->connection() && secondLink->connection()->connected());
    EXPECT_TRUE(secondLink->connection()->uri().contains(QString(":%1/").arg(second.rtmpPort())));
    EXPECT_GT(session->userList()->users().size(), 1u);
    EXPECT_TRUE(root.parts().mainshell().visible());
}
