// The hand-over of a join link from a second launch to the running client over the local socket:
// what is taken, what is dropped, and from whom.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include "core/runtime/InvocationChannel.h"
#include "support/FakeRtmpServer.h"
#include "support/Wait.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Channel : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath("client.invoke"); }
};

// Writes raw bytes as a peer would, and waits until the listener has closed the link.
void sendRaw(const QString& path, const QByteArray& bytes) {
    QLocalSocket s;
    s.connectToServer(path);
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write(bytes);
    s.waitForBytesWritten(2000);
    waitFor([&] { return s.state() == QLocalSocket::UnconnectedState; }, 2000);
}

}  // namespace

TEST_F(Channel, ASecondLaunchHandsItsLinkToTheFirst) {
    auto first = std::make_unique<InvocationChannel>(path());
    ASSERT_TRUE(first->listen());
    std::vector<QString> links;
    QObject::connect(first.get(), &InvocationChannel::linkReceived, [&](const QString& l) { links.push_back(l); });

    // The second launch leaves the line in the socket and goes; the first reads it on its loop.
    InvocationChannel second(path());
    EXPECT_FALSE(second.listen());  // one listens already
    EXPECT_TRUE(second.handOver("https://meet.example.org/quorvia/api/join?meetingID=m2"));
    ASSERT_TRUE(waitFor([&] { return !links.empty(); }));
    EXPECT_EQ(links, std::vector<QString>{"https://meet.example.org/quorvia/api/join?meetingID=m2"});
    // A line the second launch must not send: the link is one line.
    EXPECT_FALSE(second.handOver("https://m.example/a\nhttps://m.example/b"));
    // Once the first has gone, nobody takes it, and the next launch listens itself.
    first.reset();
    EXPECT_FALSE(second.handOver("https://meet.example.org/j"));
    EXPECT_TRUE(second.listen());
}

TEST_F(Channel, OnlyOneLineOfAtMostEightKiBWithAScheme) {
    InvocationChannel first(path());
    ASSERT_TRUE(first.listen());
    std::vector<QString> links;
    QObject::connect(&first, &InvocationChannel::linkReceived, [&](const QString& l) { links.push_back(l); });
    const QByteArray longest = "https://m.example/j?" + QByteArray(8192 - 20, 'a');
    const struct {
        const char* what;
        QByteArray sent;
        std::vector<QString> taken;
    } cases[] = {
        {"a link", "https://m.example/j?x=1\n", {"https://m.example/j?x=1"}},
        {"a link ended by CR LF", "https://m.example/j?x=2\r\n", {"https://m.example/j?x=2"}},
        {"the first of two lines", "https://m.example/a\nhttps://m.example/b\n", {"https://m.example/a"}},
        {"no scheme", "meet.example.org/join\n", {}},
        {"a file path", "/etc/passwd\n", {}},
        {"no line end", "https://m.example/j?x=3", {}},
        {"8 KiB exactly", longest + "\n", {QString::fromLatin1(longest)}},
        {"one byte more", longest + "a\n", {}},
        {"a megabyte without a line end", QByteArray(1 << 20, 'x'), {}},
        {"not UTF-8", QByteArray("https://m.example/\xff\xfe\n"), {}},
        {"empty", "\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        links.clear();
        sendRaw(path(), c.sent);
        spin(50);
        EXPECT_EQ(links, c.taken);
    }
    // A peer that says nothing is let go.
    QLocalSocket idle;
    idle.connectToServer(path());
    ASSERT_TRUE(idle.waitForConnected(2000));
    EXPECT_TRUE(waitFor([&] { return idle.state() == QLocalSocket::UnconnectedState; },
                        InvocationChannel::kReadTimeoutMs + 2000));
}

TEST_F(Channel, AnotherUsersPeerIsDropped) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a peer as another user";
    InvocationChannel first(path());
    ASSERT_TRUE(first.listen());
    std::vector<QString> links;
    QObject::connect(&first, &InvocationChannel::linkReceived, [&](const QString& l) { links.push_back(l); });
    // Open the way for the other user, so that only the peer check stands between it and us.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ExeGroup | QFileDevice::ExeOther);
    ::chmod(path().toLocal8Bit().constData(), 0777);
    const QByteArray socketPath = path().toLocal8Bit();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, socketPath.constData(), sizeof(addr.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) ::_exit(3);
        const char line[] = "https://evil.example/join\n";
        if (::write(fd, line, sizeof(line) - 1) < 0) ::_exit(4);
        ::sleep(1);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    waitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 5000);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's peer could not reach the socket";
    spin(100);
    EXPECT_TRUE(links.empty());
    // Our own user still gets through.
    sendRaw(path(), "https://m.example/ok\n");
    spin(50);
    EXPECT_EQ(links, std::vector<QString>{"https://m.example/ok"});
}

TEST_F(Channel, ALeftoverSocketFileIsReplaced) {
    {
        InvocationChannel crashed(path());
        ASSERT_TRUE(crashed.listen());
    }
    // A file left where a client no longer listens.
    QFile leftover(path());
    if (!leftover.exists()) {
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.close();
    }
    InvocationChannel next(path());
    EXPECT_TRUE(next.listen());
    EXPECT_TRUE(next.isListening());
    // Without a runtime folder there is no channel.
    InvocationChannel none{QString()};
    EXPECT_FALSE(none.listen());
    EXPECT_FALSE(none.handOver("https://m.example/j"));
}

TEST(JoinLink, FirstArgumentWithAScheme) {
    EXPECT_EQ(InvocationChannel::joinLinkOf({"https://m.example/j", "x"}), "https://m.example/j");
    EXPECT_EQ(InvocationChannel::joinLinkOf({"x", "https://m.example/j"}), "");
    EXPECT_EQ(InvocationChannel::joinLinkOf({}), "");
    EXPECT_EQ(InvocationChannel::joinLinkOf({"--flag"}), "");
}
