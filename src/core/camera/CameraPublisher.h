#pragma once
// Publishes one camera on one RTMP stream: the camera's frames are encoded on a thread of the
// publisher's own, and the tags come back to the caller's thread, which sends them on the
// stream. The encoder follows the camera's mode and quality as they change (it opens again, with
// a new sequence header); frames that arrive while two are still being encoded are dropped, so a
// slow encoder lowers the frame rate instead of piling up pictures.

#include <QObject>
#include <QThread>
#include <memory>

#include "core/camera/Camera.h"
#include "core/camera/EncoderSettings.h"
#include "core/camera/VideoEncoder.h"

namespace qv::rtmp {
class NetStream;
}
class VideoProfile;

class CameraPublisher {
public:
    CameraPublisher(std::shared_ptr<Camera> camera, std::shared_ptr<qv::rtmp::NetStream> stream,
                    std::shared_ptr<const VideoProfile> profile);
    ~CameraPublisher();
    CameraPublisher(const CameraPublisher&) = delete;
    CameraPublisher& operator=(const CameraPublisher&) = delete;

    // The profile whose codec, key-frame interval and H.264 settings the next frames use.
    void setProfile(std::shared_ptr<const VideoProfile> profile) { profile_ = std::move(profile); }
    // The server accepted the publish: media may flow from now on.
    void begin();

    const std::shared_ptr<Camera>& camera() const { return camera_; }
    int framesSent() const { return framesSent_; }
    int framesDropped() const { return framesDropped_; }
    qint64 bytesSent() const { return bytesSent_; }

private:
    struct Batch;
    void onFrame(const std::shared_ptr<const VideoFrame>& frame);
    void deliver(const Batch& b);

    std::shared_ptr<Camera> camera_;
    std::shared_ptr<qv::rtmp::NetStream> stream_;
    std::shared_ptr<const VideoProfile> profile_;
    std::shared_ptr<VideoEncoder> encoder_;  // used on the encoding thread only
    QThread thread_;
    QObject* worker_ = nullptr;    // lives on the encoding thread
    QObject* receiver_ = nullptr;  // lives on the caller's thread
    bool begun_ = false;
    qint64 firstFrameMs_ = -1;
    int inFlight_ = 0;
    int framesSent_ = 0;
    int framesDropped_ = 0;
    qint64 bytesSent_ = 0;
};
