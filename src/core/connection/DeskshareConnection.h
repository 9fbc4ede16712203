#pragma once

#include <memory>

#include "core/connection/SharingConnection.h"

// The desk-share link of the older servers: once up it follows the room's shared object and
// asks whether a desktop is being shared already. It makes no remote calls for others and
// keeps no screen-share fields.
class DeskshareConnection : public SharingConnection {
public:
    ~DeskshareConnection() override { *alive_ = false; }
    void onConnectionSuccess() override;
    void sendMessage(const QString&, IBaseConnection::TextCallback, IBaseConnection::TextCallback,
                     std::optional<qv::rtmp::Value> = std::nullopt) override {}
    QString session() const override { return {}; }
    void setSession(const QString&) override {}
    QString streamId() const override { return {}; }
    void setStreamId(const QString&) override {}
    QString url() const override { return {}; }
    void setUrl(const QString&) override {}

    // The publishing check's reply.
    void onPublishingReply(const qv::rtmp::Value& reply);

private:
    std::shared_ptr<qv::rtmp::SharedObject> sharedObject_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
