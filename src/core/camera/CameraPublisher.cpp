/*
 * Encodes a camera's frames on a separate thread and sends them as video on an RTMP stream.
 * onFrame queues a job to worker_, the job fills a Batch, and the batch is queued to receiver_,
 * where deliver sends it in the thread that built the publisher. The camera is attached from
 * construction on, but frames are ignored until begin().
 */
#include "core/camera/CameraPublisher.h"

#include "core/VideoProfile.h"
#include "qv/rtmp/NetConnection.h"

using qv::rtmp::Value;

struct CameraPublisher::Batch {
    std::vector<FlvVideoTag> tags;
    bool opened = false;  // the encoder opened for this frame: metadata goes first
    EncoderSettings settings;
    int codecId = 0;
    bool failed = false;
};

CameraPublisher::CameraPublisher(std::shared_ptr<Camera> camera, std::shared_ptr<qv::rtmp::NetStream> stream,
                                 std::shared_ptr<const VideoProfile> profile)
    : camera_(std::move(camera)),
      stream_(std::move(stream)),
      profile_(std::move(profile)),
      encoder_(std::make_shared<VideoEncoder>()) {
    thread_.setObjectName(QStringLiteral("camera-encoder"));
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    receiver_ = new QObject;
    thread_.start();
    if (camera_) {
        camera_->frames().add(this, &CameraPublisher::onFrame);
        camera_->attach(this);
    }
}

CameraPublisher::~CameraPublisher() {
    if (camera_) {
        camera_->frames().remove(this, &CameraPublisher::onFrame);
        camera_->detach(this);
    }
    // Once the thread has ended no encoding call reaches the receiver any more; deleting the
    // receiver then drops the results still queued for it.
    thread_.quit();
    thread_.wait();
    delete worker_;
    delete receiver_;
}

void CameraPublisher::begin() { begun_ = true; }

void CameraPublisher::onFrame(const std::shared_ptr<const VideoFrame>& frame) {
    if (!begun_ || !profile_ || !frame || !frame->valid()) return;
    // At most two frames wait for encoding or delivery. A third is dropped, so a slow encoder
    // costs frames instead of building up delay.
    if (inFlight_ >= 2) {
        ++framesDropped_;
        return;
    }
    if (firstFrameMs_ < 0) firstFrameMs_ = frame->timestampMs;
    // Stream time starts at zero: frames stamped 5000 and 5066 are sent as 0 and 66.
    const qint64 t = frame->timestampMs - firstFrameMs_;
    const EncoderSettings wanted = EncoderSettings::from(camera_->mode(), camera_->quality(), *profile_);
    ++inFlight_;
    QObject* receiver = receiver_;
    QMetaObject::invokeMethod(worker_, [this, receiver, enc = encoder_, frame, wanted, t] {
        Batch b;
        // Settings are compared for each frame, so a changed camera mode or quality reopens the
        // encoder with the next frame.
        if (!enc->isOpen() || enc->settings() != wanted) {
            b.opened = enc->open(wanted);
            b.failed = !b.opened;
        }
        if (enc->isOpen()) {
            b.tags = enc->encode(*frame, t);
            b.settings = enc->settings();
            b.codecId = enc->flvCodecId();
        }
        QMetaObject::invokeMethod(receiver, [this, b = std::move(b)] { deliver(b); });
    });
}

void CameraPublisher::deliver(const Batch& b) {
    // Counted down before anything else, so a batch that failed or has no stream still frees its
    // place.
    --inFlight_;
    if (!stream_) return;
    if (b.opened) {
        stream_->sendData(QStringLiteral("@setDataFrame"),
                          {Value::string(QStringLiteral("onMetaData")),
                           Value::ecmaArray({{QStringLiteral("width"), Value::number(b.settings.width)},
                                             {QStringLiteral("height"), Value::number(b.settings.height)},
                                             {QStringLiteral("framerate"), Value::number(b.settings.fps)},
                                             {QStringLiteral("videocodecid"), Value::number(b.codecId)}})});
    }
    for (const auto& t : b.tags) {
        stream_->sendVideo(t.timestamp, t.body);
        bytesSent_ += t.body.size();
        // Sequence headers carry decoder setup, not a picture, so they add to the bytes but not to
        // the frames.
        if (!t.sequenceHeader) ++framesSent_;
    }
}
