// Server messages of any name and any `msg` text, decoded into their checked records and applied
// to a session model; a message that is refused must leave the model exactly as it was.
//
// Input: messages separated by the byte 0xFF. In each, the first byte picks the message name
// from the receivers' tables, the second the shape of the body (0: {"msg": text}, 1: no `msg`,
// 2: a `msg` that is a number, 3: a `msg` that is a map, 4: the text's JSON object as the body
// itself, as the chat messages carry it), the rest is the text. The model lives for the whole
// input, so sequences (a participant, then changes to it) are reached.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "core/VideoProfile.h"
#include "core/connection/ScreenshareConnection.h"
#include "core/services/ChatMessageReceiver.h"
#include "core/services/IScreenshareService.h"
#include "core/services/PresentMessageReceiver.h"
#include "core/services/ScreenshareMessageReceiver.h"
#include "core/services/WhiteboardMessageReceiver.h"
#include "core/services/users/UsersMessageReceiver.h"
#include "model/LockSettings.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/chat/ChatMessagesSession.h"
#include "model/presentation/ISlideRendererFactory.h"
#include "model/presentation/PresentationList.h"
#include "qv/log/Log.h"

namespace {
// Drives the real message receivers with arbitrary input and aborts when one refuses a message but
// has still changed something. A Harness wires the receivers to one session and lists their
// message names; the fuzz entry point picks a name, builds a body and calls that receiver's
// handle. The state is compared as text, written by the describe and snapshot functions before and
// after the call. A change is caught only if these functions write it out, so new model state has
// to be added to them. Each input gets its own Harness, while the application object and the
// silent logging are set up once for the process.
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

// Text fields are parted by 0x1F so that moving a letter from one to the next shows: "ab" and "c"
// differ from "a" and "bc". The flags need no separator, since each is one digit at a fixed place.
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
    // Marks where the participants end and the guests begin. Without it, the last participant
    // becoming the first guest would leave the text unchanged.
    out << QStringLiteral("|");
    for (const auto& u : s.guestList()->users()) out << describe(*u);
    // The user's own record is written separately, so a change to it shows even when the list
    // above does not hold it. me() must not be null here.
    out << describe(*s.userList()->me());
    const LockSettings& l = *s.lockSettings();
    out << QString::number(l.disableCam()) + QString::number(l.disableMic()) + QString::number(l.disablePrivateChat()) +
               QString::number(l.disablePublicChat()) + QString::number(l.lockedLayout()) + QString::number(l.loaded());
    out << QString::number(s.meetingMuted()) << s.globalVideoStreamName();
    out << QString::number(s.globalVideoProfile()->width()) + QLatin1Char('x') +
               QString::number(s.globalVideoProfile()->height());
    return out.join(QLatin1Char('\n'));
}

// Puts newMessages() ahead of the messages, so a refused message that only moved that number is
// caught too. 0x1E parts the messages and 0x1F the fields within one.
QString describe(const ChatMessages& m) {
    QStringList out{QString::number(m.newMessages())};
    for (const auto& msg : m.messages())
        out << msg.senderId + QLatin1Char('\x1f') + msg.name + QLatin1Char('\x1f') + msg.senderText +
                   QLatin1Char('\x1f') + QString::number(msg.fromTime);
    return out.join(QLatin1Char('\x1e'));
}

// Everything the chat messages can change.
QString snapshot(ChatMessagesSession& chat) {
    // The public chat always comes first; each private chat then carries its user's id and name,
    // so text landing in the wrong conversation changes the result.
    QStringList out{describe(chat.publicChat())};
    for (const auto& c : chat.privateChats().items())
        out << c->userID() + QLatin1Char('\x1f') + c->userName() + QLatin1Char('\x1f') + describe(c->privateChat());
    return out.join(QLatin1Char('\n'));
}

// Everything the presentation and whiteboard messages can change.
QString snapshot(PresentationList& list) {
    QStringList out;
    for (const auto& p : list.presentations()) {
        // Both the presentation's own current() flag and the list's choice of current presentation
        // are written, since one could change without the other.
        out << p->id() + QLatin1Char('\x1f') + p->fileName() + QLatin1Char('\x1f') + QString::number(p->slotCount()) +
                   QLatin1Char('\x1f') + QString::number(p->current()) + QString::number(p->currentSlideNum()) +
                   QString::number(p == list.currentPresentation());
        for (const auto& sl : p->slides()) {
            QStringList a;
            // Annotations are written in the order the slide holds them, so a reordering counts as
            // a change, as does one added or removed.
            for (const auto& an : sl->annotations()) a << an->type() + an->anID() + an->status();
            out << QString::number(sl->slideNumber()) + sl->slideURI() + sl->thumbURI() + sl->txtURI() +
                       QString::number(sl->current()) + QString::number(sl->x()) + QString::number(sl->y()) +
                       QString::number(sl->widthPercent()) + QString::number(sl->heightPercent()) +
                       a.join(QLatin1Char(','));
        }
    }
    out << QString::number(list.cursorXPercent()) + QLatin1Char(',') + QString::number(list.cursorYPercent());
    return out.join(QLatin1Char('\n'));
}

// Everything the screen-share messages can change: the link's share and the pongs sent.
QString snapshot(const IDeskshareConnection& l, int pongs) {
    // A size that is not set becomes -1, which keeps it apart from a real 0: going from unset to 0
    // is a change.
    return QStringList{QString::number(l.isStreaming()),
                       QString::number(l.streamWidth().value_or(-1)),
                       QString::number(l.streamHeight().value_or(-1)),
                       l.streamId(),
                       l.url(),
                       l.session(),
                       QString::number(pongs)}
        .join(QLatin1Char('\x1f'));
}

// Stands in for the service that answers pings, so nothing is sent. A pong leaves no trace in the
// link itself, so counting it here is what lets snapshot() notice one sent for a refused message.
class CountingScreenshareService : public IScreenshareService {
public:
    qv::Signal<QString>& sendMessageOnSuccessSignal() override { return ok; }
    qv::Signal<QString>& sendMessageOnFailureSignal() override { return failed; }
    void setupMessageSenderReceiver() override {}
    void sendPong(const QString&, double) override { ++pongs; }
    int pongs = 0;
    qv::Signal<QString> ok, failed;
};

// Members are initialised in the order declared, so session and chatSession must stay above the
// receivers built from them. The screen receiver is given the plain address of screenService, so a
// Harness must not be copied or moved while in use.
struct Harness {
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<AuthenticationSignal> authentication = std::make_shared<AuthenticationSignal>();
    std::shared_ptr<DisconnectUserSignal> disconnect = std::make_shared<DisconnectUserSignal>();
    std::shared_ptr<UsersMessageReceiver> users = std::make_shared<UsersMessageReceiver>();
    std::shared_ptr<ChatMessagesSession> chatSession = std::make_shared<ChatMessagesSession>();
    std::shared_ptr<ChatMessageReceiver> chat = std::make_shared<ChatMessageReceiver>(session, chatSession);
    std::shared_ptr<PresentMessageReceiver> presentation = std::make_shared<PresentMessageReceiver>();
    std::shared_ptr<WhiteboardMessageReceiver> whiteboard = std::make_shared<WhiteboardMessageReceiver>(session);
    std::shared_ptr<ScreenshareConnection> screenshare = std::make_shared<ScreenshareConnection>();
    std::shared_ptr<ScreenshareMessageReceiver> screen = std::make_shared<ScreenshareMessageReceiver>(session);
    CountingScreenshareService screenService;
    // Each receiver's way in (true when it applied the message) and its names; another
    // receiver joins by adding itself in the constructor.
    using Handle = std::function<bool(const QString&, const QVariantMap&)>;
    // One entry for each message name, with the handle of the receiver that owns it. The entry
    // point indexes this with a byte modulo its size, so adding names changes what saved inputs
    // mean: byte 50 picks entry 10 of 40, but entry 5 of 45. The byte is at most 254, as 0xFF
    // separates messages, so entries past the first 255 would never be picked.
    std::vector<std::pair<Handle, QString>> names;

    void addReceiver(const Handle& handle, const qv::msg::MessageTable& table) {
        for (const auto& n : table.names()) names.emplace_back(handle, n);
    }

    Harness() {
        session->setUserId(QStringLiteral("w_1"));
        users->setUserSession(session);
        users->setAuthenticationSignal(authentication);
        users->setDisconnectUserSignal(disconnect);
        // Each handle captures a shared pointer, so the receiver lives as long as its entries in
        // names.
        addReceiver([r = users](const QString& n, const QVariantMap& b) { return r->handle(n, b); }, users->table());
        addReceiver([r = chat](const QString& n, const QVariantMap& b) { return r->handle(n, b); }, chat->table());
        presentation->setUserSession(session);
        presentation->setRendererFactory(std::make_shared<NoSlideRendererFactory>());
        addReceiver([r = presentation](const QString& n, const QVariantMap& b) { return r->handle(n, b); },
                    presentation->table());
        addReceiver([r = whiteboard](const QString& n, const QVariantMap& b) { return r->handle(n, b); },
                    whiteboard->table());
        // This must be the same object that state() describes, or changes made through the
        // session's link would go unseen.
        session->setDeskshareConnection(screenshare);
        screen->setService(&screenService);
        addReceiver([r = screen](const QString& n, const QVariantMap& b) { return r->handle(n, b); }, screen->table());
    }
    // The body runs before any member is destroyed, so the link is detached while both it and the
    // session still exist.
    ~Harness() { session->setDeskshareConnection(nullptr); }
    // Joins the snapshots in a fixed order, so two calls with no change between them compare
    // equal. Whatever a newly added receiver can alter has to be joined in here as well.
    QString state() {
        return snapshot(*session) + QLatin1Char('\n') + snapshot(*chatSession) + QLatin1Char('\n') +
               snapshot(*session->presentationList()) + QLatin1Char('\n') + snapshot(*screenshare, screenService.pongs);
    }
};
}  // namespace

// libFuzzer calls this once, before the first input. QCoreApplication keeps references to argc and
// argv, so they are static like the application itself; they are also its own, so Qt does not see
// the fuzzer's options.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "message_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    qv::log::setLoggerFactory(std::make_shared<QuietFactory>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new model for each input, so a failure depends on that input alone and can be replayed.
    Harness h;
    std::size_t i = 0;
    while (i < size) {
        // Finds the end of this message. For the bytes 03 00 41 FF 05, the first message has the
        // text "A" and the second, a single byte, is skipped. 0xFF never occurs in valid UTF-8, so
        // using it as separator takes no valid text away.
        std::size_t end = i;
        while (end < size && data[end] != 0xFF) ++end;
        // Two bytes are enough: they pick the name and the shape, and the text is then empty.
        if (end - i >= 2) {
            const auto& [handle, name] = h.names[data[i] % h.names.size()];
            // Bytes that are not valid UTF-8 become replacement characters, so any input yields a
            // text.
            const QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(data + i + 2), static_cast<qsizetype>(end - i - 2));
            QVariantMap body;
            switch (data[i + 1] % 5) {
            case 0: body.insert(QStringLiteral("msg"), text); break;
            case 1: body.insert(QStringLiteral("other"), text); break;
            // The number is the text's length, a double as JSON numbers are.
            case 2: body.insert(QStringLiteral("msg"), static_cast<double>(text.size())); break;
            case 3: body.insert(QStringLiteral("msg"), QVariantMap{{QStringLiteral("msg"), text}}); break;
            // Text that is not a JSON object gives an empty body, which the receiver still has to
            // handle.
            default: body = QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap(); break;
            }
            const QString before = h.state();
            // The handle runs first, and the second snapshot is taken only if it refused. An
            // applied message may change anything, so it is not compared.
            if (!handle(name, body) && h.state() != before) std::abort();
        }
        // Steps over the separator. After the last message this lies beyond size, which ends the
        // loop.
        i = end + 1;
    }
    return 0;
}
