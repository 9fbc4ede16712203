/*
 * Adds three texts describing a screen share to the common sharing link and passes remote calls on
 * to the base connection. The setters only store, so no signal tells of a change. The inherited
 * connect runs resetShare before it opens the link, so every connect starts with these texts null.
 */
#pragma once

#include "core/connection/IScreenshareConnection.h"
#include "core/connection/SharingConnection.h"

// The screen-share link of the newer servers: its success only reports; the screen-share
// service makes the calls and follows the messages on it.
class ScreenshareConnection : public SharingConnection, public IScreenshareConnection {
public:
    void onConnectionSuccess() override { successConnected().dispatch(); }
    void sendMessage(const QString& service, IBaseConnection::TextCallback onSuccess,
                     IBaseConnection::TextCallback onFailure,
                     std::optional<qv::rtmp::Value> message = std::nullopt) override {
        // Without a base connection the call is dropped and neither callback runs.
        if (baseConnection_)
            baseConnection_->sendMessage(service, std::move(onSuccess), std::move(onFailure), std::move(message));
    }
    QString session() const override { return session_; }
    void setSession(const QString& s) override { session_ = s; }
    QString streamId() const override { return streamId_; }
    void setStreamId(const QString& s) override { streamId_ = s; }
    QString url() const override { return url_; }
    void setUrl(const QString& s) override { url_ = s; }

protected:
    // Own fields go first: the inherited part may dispatch streaming false, and its listeners then
    // already read null texts.
    void resetShare() override {
        session_ = QString();
        streamId_ = QString();
        url_ = QString();
        SharingConnection::resetShare();
    }

private:
    QString session_;
    QString streamId_;
    QString url_;
};
