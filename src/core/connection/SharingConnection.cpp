/*
 * Keeps the state of a share, its size and a streaming flag, on top of a base connection. connect
 * clears that state before opening the link, and the methods registered in clientMethods change it
 * when the server calls them. Subclasses can extend resetShare with fields of their own.
 */
#include "core/connection/SharingConnection.h"

using qv::rtmp::Value;

SharingConnection::~SharingConnection() {
    if (baseConnection_) baseConnection_->successConnected().remove(this, &SharingConnection::onBaseConnected);
}

void SharingConnection::init() {
    if (!baseConnection_) return;
    baseConnection_->init(this);
    baseConnection_->successConnected().add(this, &SharingConnection::onBaseConnected);
}

qv::rtmp::NetConnection* SharingConnection::connection() {
    return baseConnection_ ? baseConnection_->connection() : nullptr;
}

void SharingConnection::connect() {
    resetShare();
    // No arguments are given, so BaseConnection pads the list to nine: seven undefined, then two
    // false.
    if (baseConnection_) baseConnection_->connect(applicationURI_);
}

void SharingConnection::resetShare() {
    streamWidth_.reset();
    streamHeight_.reset();
    // Dispatches only if a share was running, so a first connect raises no signal; the sizes are
    // already empty by then.
    if (isStreaming_) setIsStreaming(false);
}

void SharingConnection::disconnect(bool userCommand) {
    if (baseConnection_) baseConnection_->disconnect(userCommand);
}

void SharingConnection::startViewing(double width, double height) {
    streamWidth_ = width;
    streamHeight_ = height;
    setIsStreaming(true);
}

namespace {
// A missing argument reads as 0: startViewing called with just 1280 gives a size of 1280 by 0.
double numberArg(const std::vector<Value>& a, std::size_t i) { return i < a.size() ? a[i].toNumber() : 0; }
}  // namespace

void SharingConnection::clientMethods(qv::rtmp::ClientTable& table) {
    // Keeps the bandwidth and server-message methods callable beside the sharing ones added below.
    DefaultConnectionCallback::clientMethods(table);
    table.add(QStringLiteral("appletStarted"), [](const std::vector<Value>&) { return Value(); });
    table.add(QStringLiteral("startViewing"), [this](const std::vector<Value>& a) {
        startViewing(numberArg(a, 0), numberArg(a, 1));
        return Value();
    });
    table.add(QStringLiteral("deskshareStreamStopped"), [this](const std::vector<Value>&) {
        deskshareStreamStopped();
        return Value();
    });
    table.add(QStringLiteral("mouseLocationCallback"), [this](const std::vector<Value>& a) {
        mouseLocationCallback(numberArg(a, 0), numberArg(a, 1));
        return Value();
    });
}
