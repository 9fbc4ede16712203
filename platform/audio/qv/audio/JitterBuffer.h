#pragma once
// Decoded playback samples between the network and the speaker: output starts once `prefill`
// samples wait, stops again when it runs dry, and never holds more than `cap` (the oldest go),
// so network jitter is absorbed without a growing delay.

#include <algorithm>
#include <cstdint>
#include <deque>

namespace qv::audio {

class JitterBuffer {
public:
    JitterBuffer(int prefill, int cap) : prefill_(prefill), cap_(std::max(cap, prefill)) {}

    void push(const std::int16_t* s, int n) {
        samples_.insert(samples_.end(), s, s + n);
        if (int(samples_.size()) > cap_) {
            dropped_ += int(samples_.size()) - cap_;
            samples_.erase(samples_.begin(), samples_.begin() + (int(samples_.size()) - cap_));
        }
        if (!playing_ && int(samples_.size()) >= prefill_) playing_ = true;
    }
    // Up to `max` samples for the device; none while filling.
    int pull(std::int16_t* out, int max) {
        if (!playing_) return 0;
        const int n = std::min<int>(max, int(samples_.size()));
        std::copy_n(samples_.begin(), n, out);
        samples_.erase(samples_.begin(), samples_.begin() + n);
        if (samples_.empty()) playing_ = false;
        return n;
    }
    int size() const { return int(samples_.size()); }
    bool playing() const { return playing_; }
    long long dropped() const { return dropped_; }
    void clear() {
        samples_.clear();
        playing_ = false;
    }

private:
    int prefill_;
    int cap_;
    bool playing_ = false;
    long long dropped_ = 0;
    std::deque<std::int16_t> samples_;
};

}  // namespace qv::audio
