#pragma once
// Speex and Nellymoser through FFmpeg, on mono 16-bit PCM.

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

#include "qv/audio/FlvAudio.h"

namespace qv::audio {

struct EncoderSettings {
    Codec codec = Codec::Speex;
    int sampleRate = 16000;
    int quality = 6;          // Speex only
    int framesPerPacket = 1;  // Speex only
};

// Packets of exactly `frameSize()` samples each; what comes out is the codec's packets, one or
// none per frame (an encoder may hold the first frames back).
class AudioEncoder {
public:
    explicit AudioEncoder(const EncoderSettings& s);
    ~AudioEncoder();
    AudioEncoder(const AudioEncoder&) = delete;
    AudioEncoder& operator=(const AudioEncoder&) = delete;

    bool ok() const { return ok_; }
    int frameSize() const { return frameSize_; }
    int sampleRate() const { return settings_.sampleRate; }
    const EncoderSettings& settings() const { return settings_; }
    // Encodes one frame of frameSize() samples; appends the packets that come out.
    void encode(const std::int16_t* frame, std::vector<QByteArray>& packets);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    EncoderSettings settings_;
    bool ok_ = false;
    int frameSize_ = 0;
};

class AudioDecoder {
public:
    // Far more than any speech packet decodes to; what a packet decodes to beyond is dropped.
    static constexpr int kMaxSamplesPerPacket = 48000;

    AudioDecoder(Codec codec, int sampleRate);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    bool ok() const { return ok_; }
    Codec codec() const { return codec_; }
    int sampleRate() const { return rate_; }
    // Decodes one packet; appends its samples (at most kMaxSamplesPerPacket). A packet the codec
    // refuses adds nothing.
    void decode(const QByteArray& packet, std::vector<std::int16_t>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    Codec codec_;
    int rate_;
    bool ok_ = false;
};

}  // namespace qv::audio
