/*
 * Once the link is up, opens the room's shared object and asks the server whether a share is
 * already running, so that a late joiner learns of it. The answer comes later through
 * onPublishingReply, which stores the size and raises the streaming flag; successConnected fires
 * without waiting for it.
 */
#include "core/connection/DeskshareConnection.h"

using qv::rtmp::Value;

void DeskshareConnection::onConnectionSuccess() {
    auto* nc = connection();
    if (nc) {
        if (sharedObject_) sharedObject_->close();
        sharedObject_ = nc->sharedObject(room() + QStringLiteral("-deskSO"), false);
        clientMethods(sharedObject_->client());
        sharedObject_->connect();
        auto alive = alive_;
        qv::rtmp::Responder r;
        r.onResult = [this, alive](const Value& reply) {
            if (*alive) onPublishingReply(reply);
        };
        r.onStatus = [](const Value&) {};
        nc->call(QStringLiteral("deskshare.checkIfStreamIsPublishing"), r, {Value::string(room())});
    }
    successConnected().dispatch();
}

void DeskshareConnection::onPublishingReply(const Value& reply) {
    const Value publishing = reply.member(QStringLiteral("publishing"));
    // A missing or non-boolean flag changes nothing. With publishing true, height 720 and no
    // width, the stored size is 0 by 720.
    if (publishing.type() != qv::rtmp::Type::Boolean || !publishing.toBool()) return;
    // The size first, so that listeners of the flag read the new one.
    setStreamHeight(
        reply.member(QStringLiteral("height")).isNumeric() ? reply.member(QStringLiteral("height")).toNumber() : 0);
    setStreamWidth(reply.member(QStringLiteral("width")).isNumeric() ? reply.member(QStringLiteral("width")).toNumber()
                                                                     : 0);
    setIsStreaming(true);
}
