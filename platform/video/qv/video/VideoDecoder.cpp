#include "qv/video/VideoDecoder.h"

namespace qv::video {

class VideoDecoder::Worker : public QObject {
public:
    Worker(std::vector<CodecSpec> codecs, DecoderLimits limits) : decoder(std::move(codecs), limits) {}
    PictureDecoder decoder;
};

VideoDecoder::VideoDecoder(std::vector<CodecSpec> codecs, DecoderLimits limits, QObject* parent)
    : QObject(parent), worker_(new Worker(std::move(codecs), limits)) {
    thread_.setObjectName(QStringLiteral("video-decoder"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

VideoDecoder::~VideoDecoder() {
    thread_.quit();
    thread_.wait();
    // The thread has ended: nothing runs on the worker any more, and the pictures it posted to
    // us go with this object.
    delete worker_;
}

void VideoDecoder::push(const QByteArray& body) {
    ++pushed_;
    const auto keyFrame = [&] {
        if (body.isEmpty()) return false;
        const int frameType = static_cast<std::uint8_t>(body[0]) >> 4;
        return frameType == 1 || frameType == 4;
    };
    // Once tags were dropped, the pictures after them cannot be decoded: wait for a key frame
    // and have the decoder start afresh there.
    bool resync = false;
    if (dropping_) {
        if (!keyFrame()) {
            ++dropped_;
            return;
        }
        dropping_ = false;
        resync = true;
    }
    if (backlogTags_ >= MAX_BACKLOG_TAGS || backlogBytes_ + body.size() > MAX_BACKLOG_BYTES) {
        dropping_ = true;
        ++dropped_;
        return;
    }
    ++backlogTags_;
    backlogBytes_ += body.size();
    QMetaObject::invokeMethod(
        worker_,
        [this, body, resync] {
            if (resync) worker_->decoder.resync();
            std::vector<QVideoFrame> frames = worker_->decoder.decode(body);
            refused_ = worker_->decoder.refused();
            backlogBytes_ -= body.size();
            --backlogTags_;
            for (auto& f : frames) {
                ++decoded_;
                QMetaObject::invokeMethod(
                    this, [this, f] { deliver(f); }, Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}

void VideoDecoder::deliver(const QVideoFrame& frame) { emit frameDecoded(frame); }

}  // namespace qv::video
