// A participant list arriving as one "getUsersReply": the time to apply it (every record
// decoded, the list kept sorted, the signals sent to a listener) beside the time to decode the
// same reply alone, in ms per list, with their ratio. --quick runs one small list once (the
// smoke test: the benchmark still builds, runs and applies what it decodes).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/services/users/UsersMessageReceiver.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "qv/log/Log.h"

namespace {
// A meeting as the server lists it: mostly viewers, a few moderators, some raised hands, a
// share of voice users and webcams, names in no particular order.
QVariantMap reply(int count) {
    QJsonArray users;
    for (int i = 0; i < count; ++i) {
        const int k = (i * 7919) % count;
        users.append(QJsonObject{
            {"userId", QStringLiteral("w_%1").arg(k)},
            {"name", QStringLiteral("Participant %1").arg((k * 31) % 9973)},
            {"role", k % 50 == 0 ? "MODERATOR" : "VIEWER"},
            {"presenter", k == 0},
            {"phoneUser", k % 40 == 3},
            {"hasStream", k % 10 == 1},
            {"webcamStream", k % 10 == 1 ? QStringLiteral("p1-w_%1-1700000000").arg(k) : QString("")},
            {"locked", false},
            {"listenOnly", k % 5 == 2},
            {"guest", false},
            {"waitingForAcceptance", false},
            {"raiseHand", k % 17 == 0},
            {"mood", k % 13 == 0 ? QStringLiteral("AGREE,1700000000") : QString("")},
            {"voiceUser",
             QJsonObject{{"joined", k % 3 == 0}, {"userId", QStringLiteral("v%1").arg(k)}, {"muted", k % 2 == 0}}},
        });
    }
    const QJsonObject msg{{"users", users}};
    return {{QStringLiteral("msg"), QString::fromUtf8(QJsonDocument(msg).toJson(QJsonDocument::Compact))}};
}

class Silent : public qv::log::LoggerFactory {
    struct L : qv::log::Logger {
        void debug(const QString&, const QVariantList&) override {}
        void info(const QString&, const QVariantList&) override {}
        void warn(const QString&, const QVariantList&) override {}
        void error(const QString&, const QVariantList&) override {}
        void fatal(const QString&, const QVariantList&) override {}
    };

public:
    std::shared_ptr<qv::log::Logger> getLogger(const QString&) override { return std::make_shared<L>(); }
};

double applyOnce(const QVariantMap& body, int expected) {
    auto session = std::make_shared<UserSession>();
    session->setUserId(QStringLiteral("w_1"));
    UsersMessageReceiver receiver;
    receiver.setUserSession(session);
    long heard = 0;
    session->userList()->userAddedSignal().add([&](const UserPtr&) { ++heard; });
    session->userList()->userChangeSignal().add([&](const UserPtr&, const int&) { ++heard; });
    QElapsedTimer t;
    t.start();
    receiver.onMessage(QStringLiteral("getUsersReply"), body);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (static_cast<int>(session->userList()->users().size()) != expected || heard < expected) {
        std::fprintf(stderr, "the list was not applied\n");
        std::exit(1);
    }
    return ms;
}

double decodeOnce(const QVariantMap& body, int expected) {
    qv::msg::Rejection why;
    QElapsedTimer t;
    t.start();
    const auto r = usermsg::decodeUsersReply(body, why);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (!r || static_cast<int>(r->users.size()) != expected) {
        std::fprintf(stderr, "the reply did not decode\n");
        std::exit(1);
    }
    return ms;
}

// The best of several runs, which is the least disturbed by other work on the machine.
template <class F>
double best(int runs, F f) {
    double b = 1e300;
    for (int i = 0; i < runs; ++i) b = std::min(b, f());
    return b;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qv::log::setLoggerFactory(std::make_shared<Silent>());
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const std::vector<int> sizes = quick ? std::vector<int>{300} : std::vector<int>{1000, 5000};
    for (const int count : sizes) {
        const QVariantMap body = reply(count);
        const int runs = quick ? 1 : 3;
        const double decode = best(runs, [&] { return decodeOnce(body, count); });
        const double apply = best(runs, [&] { return applyOnce(body, count); });
        std::printf("getUsersReply of %d users: applied %.2f ms/list, decoded alone %.2f ms/list, ratio %.1f\n", count,
                    apply, decode, apply / decode);
        std::fflush(stdout);
    }
    return 0;
}
