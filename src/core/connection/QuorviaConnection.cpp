/*
 * Brings a conference link up in two steps. connect sends the identity to the room's address; when
 * the base connection reports success, onBaseConnected asks the server for the user id, and the
 * reply to that raises this class's own successConnected. init must run before connect, since it
 * subscribes the second step.
 */
#include "core/connection/QuorviaConnection.h"

using qv::rtmp::Value;

QuorviaConnection::~QuorviaConnection() {
    *alive_ = false;
    // The base connection is shared and may outlive this object, so the subscription is taken back
    // here.
    if (baseConnection_) baseConnection_->successConnected().remove(this, &QuorviaConnection::onBaseConnected);
}

void QuorviaConnection::init() {
    if (!baseConnection_) return;
    baseConnection_->init(this);
    baseConnection_->successConnected().add(this, &QuorviaConnection::onBaseConnected);
}

qv::rtmp::NetConnection* QuorviaConnection::connection() {
    return baseConnection_ ? baseConnection_->connection() : nullptr;
}

std::vector<Value> QuorviaConnection::connectArguments(const IConferenceParameters& p) {
    std::vector<Value> args = {
        Value::string(p.username()),
        Value::string(p.role()),
        Value::string(p.room()),
        Value::string(p.voicebridge()),
        Value::boolean(p.record()),
        Value::string(p.externUserID()),
        Value::string(p.internalUserID()),
        // The 8th and 9th places come first, so that the guest flag is the 10th argument.
        Value::boolean(false),
        Value::boolean(false),
    };
    // Nine entries without a defined guest flag, ten with it: guest then sits at index 9, past the
    // two places the base connection overwrites.
    if (p.isGuestDefined()) args.push_back(Value::boolean(p.guest()));
    return args;
}

void QuorviaConnection::connect(std::shared_ptr<IConferenceParameters> parameters) {
    parameters_ = std::move(parameters);
    // Cleared before the null check, so even a call that goes no further drops the id of the
    // previous join.
    userId_ = QString();
    if (!baseConnection_ || !parameters_) return;
    baseConnection_->connect(uri_ + QLatin1Char('/') + parameters_->room(), connectArguments(*parameters_));
}

void QuorviaConnection::disconnect(bool userCommand) {
    if (baseConnection_) baseConnection_->disconnect(userCommand);
}

void QuorviaConnection::sendMessage(const QString& service, IBaseConnection::TextCallback onSuccess,
                                    IBaseConnection::TextCallback onFailure, std::optional<Value> message) {
    if (baseConnection_)
        baseConnection_->sendMessage(service, std::move(onSuccess), std::move(onFailure), std::move(message));
}

void QuorviaConnection::onBaseConnected() {
    auto* nc = connection();
    if (!nc) return;
    auto alive = alive_;
    qv::rtmp::Responder r;
    r.onResult = [this, alive](const Value& result) {
        if (!*alive) return;
        // A reply that is not a text leaves the id null, yet success is still raised. The id is
        // set first so that listeners can read it.
        userId_ = result.isString() ? result.toString() : QString();
        successConnected_.dispatch();
    };
    r.onStatus = [this, alive](const Value&) {
        if (!*alive) return;
        unsuccessConnected_.dispatch(QStringLiteral("Failed to get the userId"));
    };
    nc->call(QStringLiteral("participants.getMyUserId"), r, {});
}
