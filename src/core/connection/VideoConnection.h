#pragma once

#include <memory>

#include "core/ISaveData.h"
#include "core/connection/DefaultConnectionCallback.h"
#include "core/connection/IBaseConnection.h"
#include "core/connection/IVideoConnection.h"
#include "core/connection/ShareCameraSignal.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "qv/di/Injector.h"

class CameraPublisher;
namespace qv::rtmp {
class NetStream;
}

// The link to the video application and the local camera's publishing on it.
class VideoConnection : public DefaultConnectionCallback, public IVideoConnection {
public:
    VideoConnection();
    ~VideoConnection() override;

    void inject(qv::di::Injector& in) {
        baseConnection_ = in.get<IBaseConnection>();
        userSession_ = in.get<IUserSession>();
        conferenceParameters_ = in.get<IConferenceParameters>();
        saveData_ = in.get<ISaveData>();
        shareCameraSignal_ = in.get<ShareCameraSignal>();
    }
    void init();

    qv::Signal<QString>& unsuccessConnected() override { return unsuccessConnected_; }
    qv::Signal<>& successConnected() override { return successConnected_; }
    qv::Signal<>& cameraChoicesLoaded() override { return cameraChoicesLoaded_; }
    QString uri() const override { return uri_; }
    void setUri(const QString& uri) override { uri_ = uri; }
    qv::rtmp::NetConnection* connection() override;
    QString cameraPosition() const override { return cameraPosition_; }
    void setCameraPosition(const QString& p) override { cameraPosition_ = p; }
    std::shared_ptr<Camera> camera() const override { return camera_; }
    void setCamera(std::shared_ptr<Camera> c) override { camera_ = std::move(c); }
    std::shared_ptr<VideoProfile> selectedCameraQuality() const override { return selectedProfile_; }
    void setSelectedCameraQuality(std::shared_ptr<VideoProfile> p) override { selectedProfile_ = std::move(p); }
    int selectedCameraRotation() const override;
    void setSelectedCameraRotation(int degrees) override { rotation_ = degrees; }
    void connect() override;
    void disconnect(bool userCommand) override;
    void startPublishing(std::shared_ptr<Camera> camera, const QString& name) override;
    void stopPublishing() override;
    int stopCount() const override { return stopCount_; }
    bool publishing() const override { return publisher_ != nullptr || pendingPublish_; }
    void selectCameraQuality(std::shared_ptr<VideoProfile> profile) override;

    // The publish name for a stream name under the rotation in effect.
    static QString publishName(const QString& name, int rotation);
    // What the store's "cameraRotation" holds, as a rotation: 0, 90, 180 or 270, else 0.
    static int storedRotation(const QVariant& stored);

    const CameraPublisher* publisher() const { return publisher_.get(); }

private:
    void onBaseConnected();
    void onJoined();
    void onCameraLock(bool applies);
    void makeStream();
    void publishNow(const std::shared_ptr<Camera>& camera, const QString& name);
    void unsubscribe();

    std::shared_ptr<IBaseConnection> baseConnection_;
    // Not owned: the session owns this link, and the two must not keep each other alive.
    std::weak_ptr<IUserSession> userSession_;
    std::shared_ptr<IConferenceParameters> conferenceParameters_;
    std::shared_ptr<ISaveData> saveData_;
    std::shared_ptr<ShareCameraSignal> shareCameraSignal_;
    std::shared_ptr<LockSettings> lockSettings_;  // the one subscribed to
    QString uri_;
    QString cameraPosition_;
    std::shared_ptr<Camera> camera_;
    std::shared_ptr<VideoProfile> selectedProfile_;
    int rotation_ = 0;
    int stopCount_ = 0;
    std::shared_ptr<qv::rtmp::NetStream> stream_;
    std::unique_ptr<CameraPublisher> publisher_;
    // A publish asked for before the link was up, made when the stream exists.
    bool pendingPublish_ = false;
    std::shared_ptr<Camera> pendingCamera_;
    QString pendingName_;
    qv::Signal<QString> unsuccessConnected_;
    qv::Signal<> successConnected_;
    qv::Signal<> cameraChoicesLoaded_;
};
