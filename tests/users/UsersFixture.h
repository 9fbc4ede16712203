/*
 * Builds a real session and users receiver for the tests, feeds the receiver messages as JSON
 * text, and turns each watched signal into one line of text in a shared list. A test usually joins
 * participants, which empties that list, then sends a message and compares the list with the
 * expected lines, so a missing, extra or reordered signal shows. Helpers build full participant
 * records with chosen members changed, and flatten the session to text so that two moments can be
 * compared as strings. The listeners point back at the fixture, so it must outlive any signal the
 * session can still fire.
 */
#pragma once
// A session model with the users receiver set up on it, and a record of every signal the
// model, the lock settings and the receiver's own signals fire, in order.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "core/VideoProfile.h"
#include "core/services/users/UsersMessageReceiver.h"
#include "model/LockSettings.h"
#include "model/UserList.h"
#include "model/UserSession.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace usersfixture {

// The position in the table is the change code, so the order of the names matters: code 4 gives
// MUTE and code 18 gives SAD. A code outside 0 to 18 gives "?" instead of reading past the table,
// and the test then fails with a readable event.
inline const char* codeName(int code) {
    static const char* names[] = {"MODERATOR",    "HAS_STREAM",    "PRESENTER",    "JOIN_AUDIO",  "MUTE",
                                  "TALKING",      "RAISE_HAND",    "LOCKED",       "LISTEN_ONLY", "AGREE",
                                  "NO_STATUS",    "DISAGREE",      "SPEAK_LOUDER", "SPEAK_LOWER", "SPEAK_FASTER",
                                  "SPEAK_SLOWER", "BE_RIGHT_BACK", "LAUGHTER",     "SAD"};
    return code >= 0 && code < 19 ? names[code] : "?";
}

// A member value that removes the member (a QJsonObject cannot hold an undefined value).
inline const QString kAbsent = QStringLiteral("$absent");

// A full participant record as the server sends it, with `over` replacing members.
inline QJsonObject participant(const QString& id, const QJsonObject& over = {}) {
    // The defaults describe a plain viewer who is admitted, not in voice and without a webcam, so
    // a test names only what differs.
    QJsonObject u{{"userId", id},
                  {"name", "Name " + id},
                  {"role", "VIEWER"},
                  {"presenter", false},
                  {"phoneUser", false},
                  {"hasStream", false},
                  {"webcamStream", ""},
                  {"locked", false},
                  {"listenOnly", false},
                  {"guest", false},
                  {"waitingForAcceptance", false},
                  {"raiseHand", false},
                  {"mood", ""},
                  {"voiceUser", QJsonObject{{"joined", false}, {"userId", ""}, {"muted", false}}}};
    // Replacement works on top-level members: an override of voiceUser replaces the whole nested
    // object and does not merge with the default one.
    for (auto it = over.begin(); it != over.end(); ++it) {
        // A JSON null is not the same as kAbsent: null stays in the record as a member with a null
        // value, while kAbsent takes the member out, so both cases can be tested.
        if (it.value() == kAbsent)
            u.remove(it.key());
        else
            u.insert(it.key(), it.value());
    }
    return u;
}

inline QString b(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

inline QString text(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// The signals are shared with the receiver, so the listeners added here hear exactly what the
// receiver dispatches.
struct Fixture {
    static inline const QString kLocalId = QStringLiteral("w_1");

    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<AuthenticationSignal> authentication = std::make_shared<AuthenticationSignal>();
    std::shared_ptr<DisconnectUserSignal> disconnect = std::make_shared<DisconnectUserSignal>();
    UsersMessageReceiver receiver;
    // All listeners append here, whichever object fired, which is what makes the order between
    // different signals testable.
    std::vector<QString> events;

    Fixture() {
        // The id has to match the record with userId w_1 for that participant to count as the
        // local user.
        session->setUserId(kLocalId);
        receiver.setUserSession(session);
        receiver.setAuthenticationSignal(authentication);
        receiver.setDisconnectUserSignal(disconnect);
        // Both lists get the same listeners; the prefix tells them apart, as in "added w_2"
        // against "guest.added w_2".
        listen(*session->userList(), "");
        listen(*session->guestList(), "guest.");
        auto& s = *session;
        s.authTokenSignal().add([this](const bool& v) { events.push_back("authToken " + b(v)); });
        s.guestPolicySignal().add([this](const QString& v) { events.push_back("guestPolicy " + v); });
        s.guestEntranceSignal().add([this](const bool& v) { events.push_back("guestEntrance " + b(v)); });
        s.successJoiningMeetingSignal().add([this] { events.push_back("joined"); });
        s.unsuccessJoiningMeetingSignal().add([this] { events.push_back("notJoined"); });
        s.logoutSignal().add([this] { events.push_back("logout"); });
        // This signal carries no value, so the name is read back from the session while it fires.
        // The event therefore shows the new name only if it was stored before the dispatch.
        s.globalVideoSignal().add([this] { events.push_back("globalVideo " + session->globalVideoStreamName()); });
        s.recordingStatusChangedSignal().add([this](const bool& v) { events.push_back("recording " + b(v)); });
        auto& l = *s.lockSettings();
        l.disableCamSignal().add([this](const bool& v) { events.push_back("cam " + b(v)); });
        l.disableMicSignal().add([this](const bool& v) { events.push_back("mic " + b(v)); });
        l.disablePrivateChatSignal().add([this](const bool& v) { events.push_back("priv " + b(v)); });
        l.disablePublicChatSignal().add([this](const bool& v) { events.push_back("pub " + b(v)); });
        authentication->add([this](const QString& v) { events.push_back("auth " + v); });
        disconnect->add([this](const int& v) { events.push_back(QStringLiteral("disconnect %1").arg(v)); });
    }
    // The listeners hold a pointer to this object; a copy would share the session but its events
    // would still land in the original.
    Fixture(const Fixture&) = delete;

    // The prefix is captured by value because the argument can be a temporary that is gone when
    // this returns, long before a signal fires.
    void listen(UserList& list, const QString& prefix) {
        list.userAddedSignal().add(
            [this, prefix](const UserPtr& u) { events.push_back(prefix + "added " + u->userID()); });
        list.userRemovedSignal().add([this, prefix](const QString& id) { events.push_back(prefix + "removed " + id); });
        list.allUsersAddedSignal().add([this, prefix] { events.push_back(prefix + "allAdded"); });
        list.userChangeSignal().add([this, prefix](const UserPtr& u, const int& code) {
            events.push_back(prefix + "change " + u->userID() + " " + codeName(code));
        });
    }

    // The message travels as compact JSON text under "msg", so the receiver's parsing is part of
    // what is tested.
    void send(const QString& name, const QJsonObject& msg) { receiver.onMessage(name, {{"msg", text(msg)}}); }
    void sendBody(const QString& name, const QVariantMap& body) { receiver.onMessage(name, body); }
    // Adds participants through the receiver and forgets the events that made.
    void join(const QJsonArray& users) {
        send("getUsersReply", QJsonObject{{"users", users}});
        events.clear();
    }

    UserPtr user(const QString& id) const { return session->userList()->getUser(id); }
    // The ids come in the list's own order, which need not be the order of joining: w_2 then the
    // moderator w_3 are listed as w_3, w_2.
    QStringList ids() const {
        QStringList out;
        for (const auto& u : session->userList()->users()) out << u->userID();
        return out;
    }
    QStringList guestIds() const {
        QStringList out;
        for (const auto& u : session->guestList()->users()) out << u->userID();
        return out;
    }
};

// Everything the users messages can change, as one text, to tell that nothing changed.
inline QString describe(const User& u) {
    // The twelve flags become one run of 0 and 1 in a fixed order. A user with nothing but
    // presenter set ends in 100000000000.
    return QStringList{
        u.userID(),
        u.name(),
        u.role(),
        u.status(),
        u.voiceUserId(),
        u.streamName(),
        QString::number(u.presenter()) + QString::number(u.phoneUser()) + QString::number(u.hasStream()) +
            QString::number(u.voiceJoined()) + QString::number(u.muted()) + QString::number(u.talking()) +
            QString::number(u.locked()) + QString::number(u.lockBeingEnforced()) + QString::number(u.listenOnly()) +
            QString::number(u.guest()) + QString::number(u.waitingForAcceptance()) + QString::number(u.me())}
        .join(QLatin1Char('/'));
}
inline QString snapshot(UserSession& s) {
    QStringList out;
    for (const auto& u : s.userList()->users()) out << describe(*u);
    out << QStringLiteral("guests:");
    for (const auto& u : s.guestList()->users()) out << describe(*u);
    // The local user is written on its own as well, because me() exists before any record has put
    // that user in the list.
    out << QStringLiteral("me:") + describe(*s.userList()->me());
    const LockSettings& l = *s.lockSettings();
    // Six digits again: with the camera disabled and the settings loaded, and nothing else set,
    // the line reads locks:100001.
    out << QStringLiteral("locks:") + QString::number(l.disableCam()) + QString::number(l.disableMic()) +
               QString::number(l.disablePrivateChat()) + QString::number(l.disablePublicChat()) +
               QString::number(l.lockedLayout()) + QString::number(l.loaded());
    out << QStringLiteral("muted:") + QString::number(s.meetingMuted());
    out << QStringLiteral("video:") + s.globalVideoStreamName() + QLatin1Char(' ') +
               QString::number(s.globalVideoProfile()->width()) + QLatin1Char('x') +
               QString::number(s.globalVideoProfile()->height());
    return out.join(QLatin1Char('\n'));
}

}  // namespace usersfixture
