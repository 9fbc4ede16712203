/*
 * Sends the join flow's requests by name over the session's main connection and turns the replies
 * into changes of the session's lists and signals. A request is written to the shared call log
 * before it is sent, so the log shows the order of calls even when there is no connection.
 * setupMessageSenderReceiver has to come first: it gives the receiver its session and signals and
 * registers it for messages. From then on onMessage picks the reaction by message name, and
 * participant records go through addParticipant, which chooses between guest list and user list.
 */
#include "MeetingServicesDouble.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantList>

#include "core/connection/IQuorviaConnection.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"

using qv::rtmp::Value;

namespace {

void send(const std::shared_ptr<IUserSession>& session, const QString& name, std::optional<Value> arg = std::nullopt) {
    // Without a main connection the message is dropped silently, so a name in the log doesn't
    // prove that anything was sent.
    if (auto c = session->mainConnection()) c->sendMessage(name, nullptr, nullptr, std::move(arg));
}

}  // namespace

void UsersServiceDouble::setupMessageSenderReceiver() {
    log->calls << QStringLiteral("users.setup");
    // The pointers are set before the receiver is registered, because onMessage uses them without
    // a null check.
    receiver->session = session;
    receiver->authenticationSignal = authenticationSignal;
    receiver->disconnectUserSignal = disconnectUserSignal;
    if (auto c = session->mainConnection()) {
        // Removing before adding keeps a repeated setup on the same connection from handling each
        // message twice.
        c->removeMessageListener(receiver);
        c->addMessageListener(receiver);
    }
}

void UsersServiceDouble::call(const QString& name, std::optional<Value> arg) {
    log->calls << name;
    send(session, name, std::move(arg));
}

void UsersServiceDouble::validateToken() {
    call(QStringLiteral("validateToken"),
         Value::object({{QStringLiteral("userId"), Value::string(parameters->internalUserID())},
                        {QStringLiteral("authToken"), Value::string(parameters->authToken())}}));
}

void UsersServiceDouble::getGuestPolicy() { call(QStringLiteral("participants.getGuestPolicy")); }
void UsersServiceDouble::queryForParticipants() { call(QStringLiteral("participants.getParticipants")); }
void UsersServiceDouble::queryForRecordingStatus() { call(QStringLiteral("participants.getRecordingStatus")); }

void JoinMessagesDouble::onMessage(const QString& name, const QVariantMap& body) {
    // The payload is JSON text under "msg". Missing or malformed text gives an empty map, so the
    // branches below then read empty strings, false and empty lists.
    const QVariantMap msg = QJsonDocument::fromJson(body.value(QStringLiteral("msg")).toString().toUtf8()).object().toVariantMap();
    if (name == QLatin1String("validateAuthTokenReply")) {
        const QVariant valid = msg.value(QStringLiteral("valid"));
        // The type is checked because toBool alone would also accept the string "true" or the
        // number 1.
        if (valid.typeId() == QMetaType::Bool && valid.toBool()) session->authTokenSignal().dispatch(true);
        else authenticationSignal->dispatch(QStringLiteral("invalid"));
    } else if (name == QLatin1String("validateAuthTokenTimedOut")) {
        authenticationSignal->dispatch(QStringLiteral("timedOut"));
    } else if (name == QLatin1String("get_guest_policy_reply")) {
        session->guestPolicySignal().dispatch(msg.value(QStringLiteral("guestPolicy")).toString());
    } else if (name == QLatin1String("response_to_guest") || name == QLatin1String("guest_access_denied")) {
        const QString id = msg.value(QStringLiteral("userId")).toString();
        // Either answer ends the wait, so the guest leaves the list before the decision is looked
        // at. A reply without "response" counts as a refusal.
        session->guestList()->removeUser(id);
        if (id == session->userId()) session->guestEntranceSignal().dispatch(msg.value(QStringLiteral("response")).toBool());
    } else if (name == QLatin1String("getUsersReply")) {
        for (const QVariant& u : msg.value(QStringLiteral("users")).toList()) addParticipant(u.toMap());
        // Dispatched after the loop so that listeners find the list filled; an empty reply
        // dispatches it too.
        session->userList()->allUsersAddedSignal().dispatch();
    } else if (name == QLatin1String("participantJoined")) {
        addParticipant(msg.value(QStringLiteral("user")).toMap());
    } else if (name == QLatin1String("participantLeft")) {
        const QString id = msg.value(QStringLiteral("user")).toMap().value(QStringLiteral("userId")).toString();
        session->userList()->removeUser(id);
        session->guestList()->removeUser(id);
    } else if (name == QLatin1String("meetingEnded") || name == QLatin1String("meetingHasEnded")) {
        session->logoutSignal().dispatch();
        disconnectUserSignal->dispatch(1);
    } else if (name == QLatin1String("meetingState")) {
        const QVariantMap p = msg.value(QStringLiteral("permissions")).toMap();
        // A state without permissions reads as false and so clears the flag.
        session->lockSettings()->setDisableMic(p.value(QStringLiteral("disableMic")).toBool());
        session->dispatchLockSettings();
    }
}

void JoinMessagesDouble::addParticipant(const QVariantMap& r) {
    auto u = std::make_shared<User>();
    const QString id = r.value(QStringLiteral("userId")).toString();
    u->setUserID(id);
    u->setName(r.value(QStringLiteral("name")).toString());
    u->setRole(r.value(QStringLiteral("role")).toString());
    u->setPresenter(r.value(QStringLiteral("presenter")).toBool());
    u->setGuest(r.value(QStringLiteral("guest")).toBool());
    u->setWaitingForAcceptance(r.value(QStringLiteral("waitingForAcceptance")).toBool());
    if (u->waitingForAcceptance()) {
        session->guestList()->addUser(u);
        return;
    }
    session->guestList()->removeUser(id);
    // Tested before addUser below, since afterwards the user would already be in the list. A
    // repeated record for our own user therefore doesn't announce the entrance again.
    if (!session->userList()->hasUser(id) && id == session->userId() && u->guest())
        session->guestEntranceSignal().dispatch(true);
    session->userList()->addUser(u);
}
