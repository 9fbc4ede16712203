#pragma once
// The camera's encoder on libavcodec: H.264 through libx264 (zero-latency tuning, the
// profile's H.264 profile and level), or Sorenson H.263 (flv1) when H.264 is not asked for or
// cannot be opened. Its output is FLV video tag bodies, ready for an RTMP stream. Not
// thread-safe: one thread at a time (the publisher's encoding thread) uses one encoder.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "core/camera/EncoderSettings.h"
#include "core/camera/VideoFrame.h"

struct FlvVideoTag {
    std::uint32_t timestamp = 0;  // decoding time in milliseconds
    bool keyFrame = false;
    bool sequenceHeader = false;
    QByteArray body;
};

class VideoEncoder {
public:
    // The H.264 encoder is looked up by name; another name lets a test see the fallback.
    explicit VideoEncoder(QString h264EncoderName = QStringLiteral("libx264"));
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Opens (or opens again) for these settings. False when neither codec opens.
    bool open(const EncoderSettings& settings);
    bool isOpen() const;
    // The codec in use, which is Sorenson after a fallback.
    EncoderSettings::Codec codec() const { return codec_; }
    const EncoderSettings& settings() const { return settings_; }

    // Encodes one frame (scaled to the settings' size when it has another) at its time in
    // milliseconds from the start of the stream; returns the tags that are ready, the H.264
    // sequence header first after an open.
    std::vector<FlvVideoTag> encode(const VideoFrame& frame, qint64 timeMs);
    // Drains what the encoder still holds.
    std::vector<FlvVideoTag> flush();

    // The FLV codec id of the tags (7 AVC, 2 Sorenson H.263).
    int flvCodecId() const { return codec_ == EncoderSettings::Codec::H264 ? 7 : 2; }

private:
    struct Impl;
    bool openCodec(EncoderSettings::Codec c);
    void receive(std::vector<FlvVideoTag>& out);

    QString h264Name_;
    EncoderSettings settings_;
    EncoderSettings::Codec codec_ = EncoderSettings::Codec::H264;
    std::unique_ptr<Impl> d_;
};

// H.264 Annex B helpers for FLV packaging.
namespace avc {
// The NAL units of an Annex B byte stream, without their start codes.
std::vector<QByteArray> splitAnnexB(const QByteArray& stream);
// An AVCDecoderConfigurationRecord from the stream's first SPS and PPS; empty without both.
QByteArray decoderConfiguration(const QByteArray& annexB);
// The NAL units as 4-byte-length-prefixed units, without parameter sets and delimiters (those
// travel in the sequence header).
QByteArray toLengthPrefixed(const QByteArray& annexB);
}  // namespace avc
