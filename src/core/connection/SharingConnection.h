#pragma once

#include <memory>

#include "core/connection/DefaultConnectionCallback.h"
#include "core/connection/IBaseConnection.h"
#include "core/connection/IDeskshareConnection.h"
#include "qv/di/Injector.h"

// What the desk-share and screen-share links share: a transport of their own, the streaming
// flag, the picture's size and the server's call-backs. One instance each lives for the whole
// run and is connected again at every join.
class SharingConnection : public DefaultConnectionCallback, public virtual IDeskshareConnection {
public:
    SharingConnection() = default;
    ~SharingConnection() override;

    void inject(qv::di::Injector& in) { baseConnection_ = in.get<IBaseConnection>(); }
    // For owners that build one without the context: takes the transport and initialises.
    void setBaseConnection(std::shared_ptr<IBaseConnection> c) {
        baseConnection_ = std::move(c);
        init();
    }
    void init();

    qv::Signal<QString>& unsuccessConnected() override { return unsuccessConnected_; }
    qv::Signal<>& successConnected() override { return successConnected_; }
    qv::Signal<bool>& isStreamingSignal() override { return isStreamingSignal_; }
    bool isStreaming() const override { return isStreaming_; }
    void setIsStreaming(bool streaming) override {
        isStreaming_ = streaming;
        isStreamingSignal_.dispatch(streaming);
    }
    void onConnectionUnsuccess(const QString& reason) override { unsuccessConnected_.dispatch(reason); }
    QString applicationURI() const override { return applicationURI_; }
    void setApplicationURI(const QString& uri) override { applicationURI_ = uri; }
    std::optional<double> streamWidth() const override { return streamWidth_; }
    void setStreamWidth(double w) override { streamWidth_ = w; }
    std::optional<double> streamHeight() const override { return streamHeight_; }
    void setStreamHeight(double h) override { streamHeight_ = h; }
    QString room() const override { return room_; }
    void setRoom(const QString& room) override { room_ = room; }
    qv::rtmp::NetConnection* connection() override;
    void connect() override;
    void disconnect(bool userCommand) override;
    qv::Signal<double, double>& mouseLocationChangedSignal() override { return mouseLocation_; }
    void deskshareStreamStopped() override { setIsStreaming(false); }
    void clientMethods(qv::rtmp::ClientTable& table) override;

    void appletStarted(double, double) {}
    void startViewing(double width, double height);
    void mouseLocationCallback(double x, double y) { mouseLocation_.dispatch(x, y); }

protected:
    // A connect starts a new meeting's share state: what the last meeting shared is gone, and
    // listeners that still think it streams hear that it stopped.
    virtual void resetShare();

    std::shared_ptr<IBaseConnection> baseConnection_;

private:
    void onBaseConnected() { onConnectionSuccess(); }

    bool isStreaming_ = false;
    std::optional<double> streamWidth_;
    std::optional<double> streamHeight_;
    QString applicationURI_;
    QString room_;
    qv::Signal<QString> unsuccessConnected_;
    qv::Signal<> successConnected_;
    qv::Signal<bool> isStreamingSignal_;
    qv::Signal<double, double> mouseLocation_;
};
