#pragma once

#include <memory>

#include "core/connection/DefaultConnectionCallback.h"
#include "core/connection/IBaseConnection.h"
#include "core/connection/IVideoConnection.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "qv/di/Injector.h"

// The link to the video application. Placeholder in part: the camera choices (quality,
// rotation, stored position), publishing and the camera lock are not built yet; only the link,
// its signals and the camera position that the camera-swap button reads.
class VideoConnection : public DefaultConnectionCallback, public IVideoConnection {
public:
    VideoConnection() = default;
    ~VideoConnection() override;

    void inject(qv::di::Injector& in) {
        baseConnection_ = in.get<IBaseConnection>();
        userSession_ = in.get<IUserSession>();
        conferenceParameters_ = in.get<IConferenceParameters>();
    }
    void init();

    qv::Signal<QString>& unsuccessConnected() override { return unsuccessConnected_; }
    qv::Signal<>& successConnected() override { return successConnected_; }
    QString uri() const override { return uri_; }
    void setUri(const QString& uri) override { uri_ = uri; }
    qv::rtmp::NetConnection* connection() override;
    QString cameraPosition() const override { return cameraPosition_; }
    void setCameraPosition(const QString& p) override { cameraPosition_ = p; }
    void connect() override;
    void disconnect(bool userCommand) override;

private:
    void onBaseConnected() { successConnected_.dispatch(); }

    std::shared_ptr<IBaseConnection> baseConnection_;
    // Not owned: the session owns this link, and the two must not keep each other alive.
    std::weak_ptr<IUserSession> userSession_;
    std::shared_ptr<IConferenceParameters> conferenceParameters_;
    QString uri_;
    QString cameraPosition_;
    qv::Signal<QString> unsuccessConnected_;
    qv::Signal<> successConnected_;
};
