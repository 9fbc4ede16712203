#pragma once
// Small helpers on mono 16-bit PCM.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv::audio {

inline double rms(const std::int16_t* s, int n) {
    if (n <= 0) return 0;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / n) / 32768.0;
}

// 0 to 100 on a decibel scale: -60 dBFS and below is 0, full scale is 100.
inline int activityLevel(double rmsValue) {
    if (rmsValue <= 0.001) return 0;
    const double db = 20 * std::log10(rmsValue);
    return std::clamp(int(std::lround((db + 60) * 100 / 60)), 0, 100);
}

// Gain 0 to 100 as a microphone takes it: 50 passes the signal unchanged, 0 silences it, 100
// doubles it (clipped).
inline void applyGain(std::int16_t* s, int n, int gain) {
    if (gain == 50) return;
    const int g = std::clamp(gain, 0, 100);
    for (int i = 0; i < n; ++i) s[i] = std::int16_t(std::clamp(int(s[i]) * g / 50, -32768, 32767));
}

}  // namespace qv::audio
