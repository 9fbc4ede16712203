/*
 * Places and ends the voice call over the transport. connect() stores the meeting's parameters and
 * opens the link; once the transport reports success, onBaseConnected() places the call through
 * call(). The server answers on two paths: the responder of each request keeps callActive_ up to
 * date, and the client methods pass stream names or failures on to listeners as signals. The
 * session is held weakly, so it is locked anew wherever it is needed and may be gone.
 */
#include "core/connection/VoiceConnection.h"

#include "core/connection/VoiceStreamManager.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"

using qv::rtmp::Value;

// The flag is cleared first: responders of requests still pending hold a copy of it and check it
// before they touch this object.
VoiceConnection::~VoiceConnection() {
    *alive_ = false;
    if (baseConnection_) baseConnection_->successConnected().remove(this, &VoiceConnection::onBaseConnected);
    if (auto lock = subscribedLock_.lock()) lock->disableMicSignal().remove(this, &VoiceConnection::onDisableMic);
}

// Needs the injected members in place. Without a session or its lock settings the microphone lock
// is not followed. The lock is remembered in subscribedLock_, so that the destructor can
// unsubscribe even when the session has already gone.
void VoiceConnection::init() {
    if (baseConnection_) {
        baseConnection_->init(this);
        baseConnection_->successConnected().add(this, &VoiceConnection::onBaseConnected);
    }
    const auto session = userSession_.lock();
    if (auto lock = session ? session->lockSettings() : nullptr) {
        lock->disableMicSignal().add(this, &VoiceConnection::onDisableMic);
        subscribedLock_ = lock;
    }
}

qv::rtmp::NetConnection* VoiceConnection::connection() {
    return baseConnection_ ? baseConnection_->connection() : nullptr;
}

// Works on the UTF-8 bytes, so one character can become several escapes: "Jürg A" gives
// "J%C3%BCrg%20A". The result is plain ASCII, which is why reading it back as Latin-1 loses
// nothing.
QString VoiceConnection::encodeCallerName(const QString& text) {
    static const QByteArray unreserved = "-_.!~*'()";
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(unreserved));
}

void VoiceConnection::connect(std::shared_ptr<IConferenceParameters> parameters, bool listenOnly) {
    parameters_ = std::move(parameters);
    listenOnly_ = listenOnly;
    // The members above are already replaced here, so a connect with null parameters drops the
    // earlier ones and opens nothing.
    if (!parameters_) return;
    const auto session = userSession_.lock();
    // Only a version of exactly "0.9" gets the external user ID; any other version, or no session,
    // gets the internal one.
    const bool oldServer = session && session->version() == QLatin1String("0.9");
    const QString callerId = oldServer ? parameters_->externUserID() : parameters_->internalUserID();
    // The ID, the marker and the name are joined first and then escaped as one: "w_12" and "Ann
    // Lee" give "w_12-qvaID-Ann%20Lee".
    callerName_ = encodeCallerName(callerId + QStringLiteral("-qvaID-") + parameters_->username());
    if (!baseConnection_) return;
    baseConnection_->connect(uri_, {Value::string(parameters_->conference()), Value::string(callerId),
                                    Value::string(callerName_), Value::string(parameters_->voicebridge())});
}

void VoiceConnection::disconnect(bool userCommand) {
    // Leaving the meeting leaves its voice conference too, and ends this call's microphone and
    // speaker; the server is not waited for.
    auto* nc = connection();
    // The request needs the open connection, so it goes out before the transport is closed at the
    // end. It carries no responder, and callActive_ is cleared without an answer.
    if (callActive_ && nc && nc->connected())
        nc->call(QStringLiteral("voiceconf.hangup"), nullptr, {Value::string(QStringLiteral("default"))});
    callActive_ = false;
    const auto session = userSession_.lock();
    // The stream manager is closed only if this object is the session's current voice link;
    // otherwise the streams belong to another link and are left alone.
    if (session && session->voiceConnection().get() == static_cast<IVoiceConnection*>(this)) {
        if (auto streams = session->voiceStreamManager()) {
            // The session lets go of the manager before it closes, so listeners that run on the
            // signals of close() no longer find it there.
            session->setVoiceStreamManager(nullptr);
            streams->close();
        }
    }
    if (baseConnection_) baseConnection_->disconnect(userCommand);
}

void VoiceConnection::onBaseConnected() {
    const auto session = userSession_.lock();
    if (session && session->userList() && session->userList()->me())
        session->userList()->me()->setListenOnly(listenOnly_);
    call(listenOnly_);
}

// Does nothing while a call is active or without a connection. The mode is recorded when the
// request is made, but callActive_ turns true only when the server's result arrives.
void VoiceConnection::call(bool listenOnly) {
    auto* nc = connection();
    if (callActive_ || !nc) return;
    callListenOnly_ = listenOnly;
    auto alive = alive_;
    qv::rtmp::Responder r;
    r.onResult = [this, alive](const Value&) {
        if (*alive) callActive_ = true;
    };
    r.onStatus = [this, alive](const Value&) {
        if (!*alive) return;
        unsuccessConnected_.dispatch(QStringLiteral("Failed on call()"));
        callActive_ = false;
    };
    nc->call(QStringLiteral("voiceconf.call"), r,
             {Value::string(QStringLiteral("default")), Value::string(callerName_),
              Value::string(parameters_ ? parameters_->webvoiceconf() : QString()),
              Value::string(listenOnly ? QStringLiteral("true") : QStringLiteral("false"))});
}

// Unlike disconnect(), this waits for the server: callActive_ stays true until the result comes,
// and a refused request leaves it true, so hanging up can be tried again.
void VoiceConnection::hangUp() {
    auto* nc = connection();
    if (!callActive_ || !nc) return;
    auto alive = alive_;
    qv::rtmp::Responder r;
    r.onResult = [this, alive](const Value&) {
        if (!*alive) return;
        callActive_ = false;
        hangUpSuccess_.dispatch();
    };
    r.onStatus = [this, alive](const Value&) {
        if (*alive) hangUpFailed_.dispatch();
    };
    nc->call(QStringLiteral("voiceconf.hangup"), r, {Value::string(QStringLiteral("default"))});
}

// The server's reason is not passed on; listeners get a fixed text naming the call-back.
void VoiceConnection::failedToJoinVoiceConferenceCallback(const QString&) {
    unsuccessConnected_.dispatch(QStringLiteral("Failed on failedToJoinVoiceConferenceCallback()"));
}

void VoiceConnection::disconnectedFromJoinVoiceConferenceCallback(const QString&) {
    // The server ended the call: nothing is left to hang up, and the next request calls anew.
    callActive_ = false;
    unsuccessConnected_.dispatch(QStringLiteral("Failed on disconnectedFromJoinVoiceConferenceCallback()"));
}

// The stream names and codec arrive only here; the result of "voiceconf.call" merely marks the
// call as active.
void VoiceConnection::successfullyJoinedVoiceConferenceCallback(const QString& publishName, const QString& playName,
                                                                const QString& codec) {
    successConnected_.dispatch(publishName, playName, codec);
}

// Lifting the lock (applies is false) changes nothing, so the microphone does not come back by
// itself. The user's own state is updated before the signal goes out, so its listeners already see
// a listen-only user.
void VoiceConnection::onDisableMic(bool applies) {
    // A listen-only call already is what the lock asks for: it is not placed again.
    if (!applies || !callActive_ || callListenOnly_) return;
    const auto session = userSession_.lock();
    if (session && session->userList() && session->userList()->me()) {
        session->userList()->me()->setVoiceJoined(false);
        session->userList()->me()->setListenOnly(true);
    }
    if (shareMicrophoneSignal_) shareMicrophoneSignal_->dispatch(ShareMicrophoneOptions{false, true});
}

namespace {
// A missing argument or one that is not a string becomes an empty string, so a shorter message
// from the server never reads past the end of the list.
QString textArg(const std::vector<Value>& a, std::size_t i) {
    return i < a.size() && a[i].isString() ? a[i].toString() : QString();
}
}  // namespace

void VoiceConnection::clientMethods(qv::rtmp::ClientTable& table) {
    DefaultConnectionCallback::clientMethods(table);
    table.add(QStringLiteral("successfullyJoinedVoiceConferenceCallback"), [this](const std::vector<Value>& a) {
        successfullyJoinedVoiceConferenceCallback(textArg(a, 0), textArg(a, 1), textArg(a, 2));
        return Value();
    });
    table.add(QStringLiteral("failedToJoinVoiceConferenceCallback"), [this](const std::vector<Value>& a) {
        failedToJoinVoiceConferenceCallback(textArg(a, 0));
        return Value();
    });
    table.add(QStringLiteral("disconnectedFromJoinVoiceConferenceCallback"), [this](const std::vector<Value>& a) {
        disconnectedFromJoinVoiceConferenceCallback(textArg(a, 0));
        return Value();
    });
}
