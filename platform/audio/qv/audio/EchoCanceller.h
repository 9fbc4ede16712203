#pragma once
// Echo cancelling and speech preprocessing (noise suppression, residual echo suppression) on
// fixed frames, through libspeexdsp.

#include <cstdint>
#include <memory>

namespace qv::audio {

struct EchoSettings {
    int sampleRate = 16000;
    int frameMs = 20;
    int tailMs = 128;  // the echo path the filter covers
    bool automaticGain = false;
    bool nonLinear = true;  // residual echo suppression after the linear filter
    bool denoise = true;
};

class EchoCanceller {
public:
    explicit EchoCanceller(const EchoSettings& s);
    ~EchoCanceller();
    EchoCanceller(const EchoCanceller&) = delete;
    EchoCanceller& operator=(const EchoCanceller&) = delete;

    int frameSize() const { return frame_; }
    // One frame: `near` what the microphone took, `far` what the speaker played at that time;
    // `out` receives the cleaned frame (may be `near`).
    void process(const std::int16_t* near, const std::int16_t* far, std::int16_t* out);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    int frame_;
};

}  // namespace qv::audio
