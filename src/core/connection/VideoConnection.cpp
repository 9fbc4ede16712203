/*
 * Ties the video link to its transport: init() registers this object for the transport's
 * call-backs and listens for its success, while connect(), disconnect() and connection() pass
 * through and do nothing, or give null, without one.
 */
#include "core/connection/VideoConnection.h"

using qv::rtmp::Value;

VideoConnection::~VideoConnection() {
    if (baseConnection_) baseConnection_->successConnected().remove(this, &VideoConnection::onBaseConnected);
}

void VideoConnection::init() {
    if (!baseConnection_) return;
    baseConnection_->init(this);
    baseConnection_->successConnected().add(this, &VideoConnection::onBaseConnected);
}

qv::rtmp::NetConnection* VideoConnection::connection() {
    return baseConnection_ ? baseConnection_->connection() : nullptr;
}

void VideoConnection::connect() {
    if (!baseConnection_) return;
    // An expired session or absent parameters do not stop the connect; an empty string takes their
    // place.
    const auto session = userSession_.lock();
    baseConnection_->connect(uri_,
                             {Value::string(conferenceParameters_ ? conferenceParameters_->meetingID() : QString()),
                              Value::string(session ? session->userId() : QString())});
}

void VideoConnection::disconnect(bool userCommand) {
    if (baseConnection_) baseConnection_->disconnect(userCommand);
}
