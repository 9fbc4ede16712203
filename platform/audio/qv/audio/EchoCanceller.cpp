/*
 * Removes the speaker's echo from microphone frames in two stages: a linear adaptive filter, then
 * a preprocessor for noise, gain and leftover echo. Both stages adapt from frame to frame, so
 * frames must come in order, with near and far matching in time.
 */
#include "qv/audio/EchoCanceller.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

#include <algorithm>
#include <vector>

namespace qv::audio {

// The preprocessor may hold a pointer to the echo state, so it is destroyed first.
struct EchoCanceller::Impl {
    SpeexEchoState* echo = nullptr;
    SpeexPreprocessState* pre = nullptr;
    std::vector<std::int16_t> buffer;
    ~Impl() {
        if (pre) speex_preprocess_state_destroy(pre);
        if (echo) speex_echo_state_destroy(echo);
    }
};

EchoCanceller::EchoCanceller(const EchoSettings& s)
    : d_(std::make_unique<Impl>()), frame_(std::max(1, s.sampleRate * s.frameMs / 1000)) {
    // Both lengths are in samples: at 16000 Hz, 20 ms gives a frame of 320 and 128 ms a tail of
    // 2048.
    const int tail = std::max(frame_, s.sampleRate * s.tailMs / 1000);
    d_->echo = speex_echo_state_init(frame_, tail);
    int rate = s.sampleRate;
    speex_echo_ctl(d_->echo, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    d_->pre = speex_preprocess_state_init(frame_, s.sampleRate);
    int on = s.denoise ? 1 : 0;
    speex_preprocess_ctl(d_->pre, SPEEX_PREPROCESS_SET_DENOISE, &on);
    int agc = s.automaticGain ? 1 : 0;
    speex_preprocess_ctl(d_->pre, SPEEX_PREPROCESS_SET_AGC, &agc);
    if (s.nonLinear) speex_preprocess_ctl(d_->pre, SPEEX_PREPROCESS_SET_ECHO_STATE, d_->echo);
    d_->buffer.resize(frame_);
}

EchoCanceller::~EchoCanceller() = default;

void EchoCanceller::process(const std::int16_t* near, const std::int16_t* far, std::int16_t* out) {
    // The result goes to a separate buffer, which is what lets out be the same memory as near.
    speex_echo_cancellation(d_->echo, near, far, d_->buffer.data());
    speex_preprocess_run(d_->pre, d_->buffer.data());
    std::copy(d_->buffer.begin(), d_->buffer.end(), out);
}

}  // namespace qv::audio
