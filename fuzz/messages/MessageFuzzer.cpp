// Server messages of any name and any `msg` text, decoded into their checked records and applied
// to a session model; a message that is refused must leave the model exactly as it was.
//
// Input: messages separated by the byte 0xFF. In each, the first byte picks the message name
// from the receivers' tables, the second the shape of the body (0: {"msg": text}, 1: no `msg`,
// 2: a `msg` that is a number, 3: a `msg` that is a map), the rest is the text. The model lives
// for the whole input, so sequences (a participant, then changes to it) are reached.
#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "core/VideoProfile.h"
#include "core/services/users/UsersMessageReceiver.h"
#include "model/LockSettings.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "qv/log/Log.h"

namespace {
class QuietLogger : public qv::log::Logger {
public:
    void debug(const QString&, const QVariantList&) override {}
    void info(const QString&, const QVariantList&) override {}
    void warn(const QString&, const QVariantList&) override {}
    void error(const QString&, const QVariantList&) override {}
    void fatal(const QString&, const QVariantList&) override {}
};
class QuietFactory : public qv::log::LoggerFactory {
public:
    std::shared_ptr<qv::log::Logger> getLogger(const QString&) override { return std::make_shared<QuietLogger>(); }
};

QString describe(const User& u) {
    return QStringList{u.userID(),
                       u.name(),
                       u.role(),
                       u.status(),
                       u.voiceUserId(),
                       u.streamName(),
                       QString::number(u.presenter()) + QString::number(u.phoneUser()) +
                           QString::number(u.hasStream()) + QString::number(u.voiceJoined()) +
                           QString::number(u.muted()) + QString::number(u.talking()) + QString::number(u.locked()) +
                           QString::number(u.listenOnly()) + QString::number(u.guest()) +
                           QString::number(u.waitingForAcceptance()) + QString::number(u.me())}
        .join(QLatin1Char('\x1f'));
}

// Everything the users messages can change, as one text.
QString snapshot(UserSession& s) {
    QStringList out;
    for (const auto& u : s.userList()->users()) out << describe(*u);
    out << QStringLiteral("|");
    for (const auto& u : s.guestList()->users()) out << describe(*u);
    out << describe(*s.userList()->me());
    const LockSettings& l = *s.lockSettings();
    out << QString::number(l.disableCam()) + QString::number(l.disableMic()) + QString::number(l.disablePrivateChat()) +
               QString::number(l.disablePublicChat()) + QString::number(l.lockedLayout()) + QString::number(l.loaded());
    out << QString::number(s.meetingMuted()) << s.globalVideoStreamName();
    out << QString::number(s.globalVideoProfile()->width()) + QLatin1Char('x') +
               QString::number(s.globalVideoProfile()->height());
    return out.join(QLatin1Char('\n'));
}

struct Harness {
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<AuthenticationSignal> authentication = std::make_shared<AuthenticationSignal>();
    std::shared_ptr<DisconnectUserSignal> disconnect = std::make_shared<DisconnectUserSignal>();
    std::shared_ptr<UsersMessageReceiver> users = std::make_shared<UsersMessageReceiver>();
    // Each receiver's way in (true when it applied the message) and its names; another
    // receiver joins by adding itself in the constructor.
    using Handle = std::function<bool(const QString&, const QVariantMap&)>;
    std::vector<std::pair<Handle, QString>> names;

    void addReceiver(const Handle& handle, const qv::msg::MessageTable& table) {
        for (const auto& n : table.names()) names.emplace_back(handle, n);
    }

    Harness() {
        session->setUserId(QStringLiteral("w_1"));
        users->setUserSession(session);
        users->setAuthenticationSignal(authentication);
        users->setDisconnectUserSignal(disconnect);
        addReceiver([r = users](const QString& n, const QVariantMap& b) { return r->handle(n, b); }, users->table());
    }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "message_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    qv::log::setLoggerFactory(std::make_shared<QuietFactory>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness h;
    std::size_t i = 0;
    while (i < size) {
        std::size_t end = i;
        while (end < size && data[end] != 0xFF) ++end;
        if (end - i >= 2) {
            const auto& [handle, name] = h.names[data[i] % h.names.size()];
            const QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(data + i + 2), static_cast<qsizetype>(end - i - 2));
            QVariantMap body;
            switch (data[i + 1] % 4) {
            case 0: body.insert(QStringLiteral("msg"), text); break;
            case 1: body.insert(QStringLiteral("other"), text); break;
            case 2: body.insert(QStringLiteral("msg"), static_cast<double>(text.size())); break;
            default: body.insert(QStringLiteral("msg"), QVariantMap{{QStringLiteral("msg"), text}}); break;
            }
            const QString before = snapshot(*h.session);
            if (!handle(name, body) && snapshot(*h.session) != before) std::abort();
        }
        i = end + 1;
    }
    return 0;
}
