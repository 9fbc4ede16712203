#include "core/connection/VideoConnection.h"

#include <cmath>

#include "core/VideoProfile.h"
#include "core/VideoProfileManager.h"
#include "core/camera/Camera.h"
#include "core/camera/CameraPublisher.h"
#include "core/runtime/CameraPosition.h"
#include "model/LockSettings.h"
#include "model/UserList.h"

using qv::rtmp::Value;

VideoConnection::VideoConnection() = default;

VideoConnection::~VideoConnection() {
    unsubscribe();
    publisher_.reset();
}

void VideoConnection::unsubscribe() {
    if (baseConnection_) baseConnection_->successConnected().remove(this, &VideoConnection::onBaseConnected);
    if (auto session = userSession_.lock())
        session->successJoiningMeetingSignal().remove(this, &VideoConnection::onJoined);
    if (lockSettings_) lockSettings_->disableCamSignal().remove(this, &VideoConnection::onCameraLock);
}

void VideoConnection::init() {
    if (baseConnection_) {
        baseConnection_->init(this);
        baseConnection_->successConnected().add(this, &VideoConnection::onBaseConnected);
    }
    if (auto session = userSession_.lock()) {
        session->successJoiningMeetingSignal().add(this, &VideoConnection::onJoined);
        lockSettings_ = session->lockSettings();
        if (lockSettings_) lockSettings_->disableCamSignal().add(this, &VideoConnection::onCameraLock);
    }
}

qv::rtmp::NetConnection* VideoConnection::connection() {
    return baseConnection_ ? baseConnection_->connection() : nullptr;
}

void VideoConnection::connect() {
    if (!baseConnection_) return;
    auto session = userSession_.lock();
    baseConnection_->connect(uri_,
                             {Value::string(conferenceParameters_ ? conferenceParameters_->meetingID() : QString()),
                              Value::string(session ? session->userId() : QString())});
}

void VideoConnection::disconnect(bool userCommand) {
    // The link goes, and with it whatever was being published; nothing is unshared.
    publisher_.reset();
    pendingPublish_ = false;
    pendingCamera_.reset();
    stream_.reset();
    if (baseConnection_) baseConnection_->disconnect(userCommand);
}

int VideoConnection::selectedCameraRotation() const {
    return conferenceParameters_ && conferenceParameters_->serverIsZelto() ? rotation_ : 0;
}

int VideoConnection::storedRotation(const QVariant& stored) {
    if (!stored.isValid()) return 0;
    bool ok = false;
    const double d = stored.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d != std::floor(d)) return 0;
    const int r = int(d);
    return r == 0 || r == 90 || r == 180 || r == 270 ? r : 0;
}

QString VideoConnection::publishName(const QString& name, int rotation) {
    switch (rotation) {
    case 90: return QStringLiteral("rotate_right/") + name;
    case 180: return QStringLiteral("rotate_upsidedown/") + name;
    case 270: return QStringLiteral("rotate_left/") + name;
    default: return name;
    }
}

void VideoConnection::onJoined() {
    auto session = userSession_.lock();
    auto manager = session ? session->videoProfileManager() : nullptr;
    const QVariant quality = saveData_ ? saveData_->read(ISaveData::CAMERA_QUALITY) : QVariant();
    std::shared_ptr<VideoProfile> profile;
    if (manager && quality.isValid()) profile = manager->getVideoProfileById(quality.toString());
    if (!profile) profile = manager ? manager->defaultVideoProfile() : VideoProfileManager::fallbackVideoProfile();
    selectedProfile_ = profile;
    rotation_ = storedRotation(saveData_ ? saveData_->read(ISaveData::CAMERA_ROTATION) : QVariant());
    const QVariant position = saveData_ ? saveData_->read(ISaveData::CAMERA_POSITION) : QVariant();
    cameraPosition_ =
        position.isValid() && !position.toString().isEmpty() ? position.toString() : CameraPosition::FRONT;
    cameraChoicesLoaded_.dispatch();
}

void VideoConnection::onCameraLock(bool applies) {
    if (!applies || !shareCameraSignal_) return;
    // Nothing to stop while nothing is published: an unshare of no stream would only be noise
    // on the conference.
    auto session = userSession_.lock();
    auto me = session && session->userList() ? session->userList()->me() : nullptr;
    if (!publishing() && !(me && me->hasStream())) return;
    shareCameraSignal_->dispatch(false, QString());
}

void VideoConnection::onBaseConnected() {
    makeStream();
    if (pendingPublish_) {
        pendingPublish_ = false;
        auto camera = std::move(pendingCamera_);
        publishNow(camera, pendingName_);
    }
    successConnected_.dispatch();
}

void VideoConnection::makeStream() {
    auto* nc = connection();
    stream_ = nc ? nc->createStream() : nullptr;
}

void VideoConnection::selectCameraQuality(std::shared_ptr<VideoProfile> profile) {
    if (camera_ && profile) {
        const int r = selectedCameraRotation();
        const bool sideways = r == 90 || r == 270;
        camera_->setMode(sideways ? profile->height() : profile->width(),
                         sideways ? profile->width() : profile->height(), profile->modeFps());
        camera_->setQuality(profile->qualityBandwidth(), profile->qualityPicture());
    }
    selectedProfile_ = std::move(profile);
    if (publisher_ && selectedProfile_) publisher_->setProfile(selectedProfile_);
}

void VideoConnection::startPublishing(std::shared_ptr<Camera> camera, const QString& name) {
    if (!stream_) {
        // The link is not up yet: the publish waits for it.
        pendingPublish_ = true;
        pendingCamera_ = std::move(camera);
        pendingName_ = name;
        return;
    }
    publishNow(camera, name);
}

void VideoConnection::publishNow(const std::shared_ptr<Camera>& camera, const QString& name) {
    if (!stream_) return;
    publisher_.reset();
    auto profile = selectedProfile_ ? selectedProfile_ : VideoProfileManager::fallbackVideoProfile();
    publisher_ = std::make_unique<CameraPublisher>(camera, stream_, profile);
    // The stream's reports change nothing here; the publish start only lets media flow, so
    // that the server sees the sequence header first.
    std::weak_ptr<qv::rtmp::NetStream> weak = stream_;
    CameraPublisher* publisher = publisher_.get();
    stream_->status.add([this, weak, publisher](const Value& info) {
        if (info.member(QStringLiteral("code")).toString() != QLatin1String("NetStream.Publish.Start")) return;
        if (publisher_.get() == publisher && stream_ == weak.lock()) publisher->begin();
    });
    stream_->publish(publishName(name, selectedCameraRotation()), QStringLiteral("live"));
}

void VideoConnection::stopPublishing() {
    ++stopCount_;
    pendingPublish_ = false;
    pendingCamera_.reset();
    if (!stream_) return;
    publisher_.reset();
    stream_->close();
    makeStream();
}
