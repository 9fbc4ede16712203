#pragma once
// A PictureDecoder on a thread of its own. Tag bodies are pushed from the owner's thread; each
// decoded picture comes back to that thread as frameDecoded, ready for QVideoSink::setVideoFrame.
// A live stream is shown as it comes, so when the decoder falls behind by more than the backlog
// limit the waiting tags are dropped and decoding resumes at the next key frame.

#include <QObject>
#include <QThread>
#include <QVideoFrame>
#include <atomic>
#include <memory>

#include "qv/video/PictureDecoder.h"

namespace qv::video {

class VideoDecoder : public QObject {
    Q_OBJECT

public:
    explicit VideoDecoder(std::vector<CodecSpec> codecs = webcamCodecs(), DecoderLimits limits = {},
                          QObject* parent = nullptr);
    ~VideoDecoder() override;

    // Queues one FLV video tag body for the decoder thread.
    void push(const QByteArray& tagBody);

    // Counts, read on any thread.
    std::uint64_t pushed() const { return pushed_; }
    std::uint64_t dropped() const { return dropped_; }
    std::uint64_t decoded() const { return decoded_; }
    std::uint64_t refused() const { return refused_; }

    static constexpr int MAX_BACKLOG_TAGS = 30;
    static constexpr qsizetype MAX_BACKLOG_BYTES = 16 * 1024 * 1024;

signals:
    void frameDecoded(const QVideoFrame& frame);

private:
    class Worker;
    void deliver(const QVideoFrame& frame);

    QThread thread_;
    Worker* worker_ = nullptr;
    std::atomic<int> backlogTags_{0};
    std::atomic<qsizetype> backlogBytes_{0};
    std::atomic<bool> dropping_{false};
    std::atomic<std::uint64_t> pushed_{0}, dropped_{0}, decoded_{0}, refused_{0};
};

}  // namespace qv::video
