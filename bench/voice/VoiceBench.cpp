// Echo return loss enhancement: a far-end signal played by the speaker comes back into the
// microphone 40 ms later at -6 dB; after the canceller has converged, how much weaker is what it
// lets through than what the microphone took (the target is 20 dB at least). Then the CPU time
// of one 20 ms frame through each direction, beside the frame's own duration and beside the
// encoder or decoder alone, measured in the same run.
//
//   voice_bench [--quick]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "qv/audio/AudioCodec.h"
#include "qv/audio/EchoCanceller.h"
#include "qv/audio/FlvAudio.h"
#include "qv/audio/JitterBuffer.h"
#include "qv/audio/Pcm.h"

namespace {

// Builds one synthetic voice signal and uses it twice: erle() halves and delays it into a
// microphone signal to rate the canceller, and main() feeds it in as the microphone's own speech
// to time the capture path. The packets left by that timing run are the input of the playback run,
// so capture has to come first. Each bare codec is timed on an object of its own. The timings
// never affect the exit status.
constexpr int kRate = 16000;
constexpr int kFrame = kRate / 50;

// Speech-like far end: a gliding voice of a few harmonics with syllables, and some breath noise.
std::vector<std::int16_t> farEnd(int seconds) {
    std::vector<std::int16_t> s(std::size_t(kRate) * seconds);
    // The fixed seed gives erle() and main() the same samples for the same length.
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0, 0.03);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        // The pitch glides between 80 and 180 Hz. Adding up the phase step by step keeps the wave
        // continuous meanwhile; the eighth harmonic peaks at 1,440 Hz, well under the 8,000 Hz
        // this rate can carry.
        phase += 2 * M_PI * (130 + 50 * std::sin(2 * M_PI * 0.4 * t)) / kRate;
        double v = 0;
        for (int h = 1; h <= 8; ++h) v += std::sin(h * phase) / h;
        v = v * 0.15 * (0.5 + 0.5 * std::sin(2 * M_PI * 2.5 * t)) + noise(rng);
        // The clamp comes before the cast because the noise is unbounded, and a value past 1.0
        // would not fit 16 bits.
        s[i] = std::int16_t(std::clamp(v, -1.0, 1.0) * 32767);
    }
    return s;
}

// A plain sum of squares: erle() divides two sums over the same count, so no mean is needed. It
// adds in double, since two full-scale squares of 2^30 already overflow a 32-bit int.
double power(const std::int16_t* s, std::size_t n) {
    double p = 0;
    for (std::size_t i = 0; i < n; ++i) p += double(s[i]) * s[i];
    return p;
}

double erle(int seconds) {
    const auto far = farEnd(seconds);
    // 640 samples, which is two whole frames, so the first two microphone frames are silent.
    const int delay = kRate * 40 / 1000;
    std::vector<std::int16_t> mic(far.size(), 0);
    for (std::size_t i = delay; i < far.size(); ++i) mic[i] = std::int16_t(far[i - delay] / 2);  // -6 dB
    qv::audio::EchoCanceller aec({kRate, 20, 128, false, true, false});
    std::vector<std::int16_t> out(far.size());
    // Frames go in order because the canceller adapts from one to the next. Whole seconds hold
    // whole frames, so no samples are left over.
    for (std::size_t i = 0; i + kFrame <= far.size(); i += kFrame) aec.process(&mic[i], &far[i], &out[i]);
    // The last half, after convergence.
    const std::size_t from = far.size() / 2, n = far.size() - from;
    // A power ratio takes 10 times the logarithm: an output with a hundredth of the power gives 20
    // dB. The floor of 1 avoids dividing by zero when the output is all silence.
    return 10 * std::log10(power(&mic[from], n) / std::max(power(&out[from], n), 1.0));
}

// Reads the clock only around the whole loop and returns the mean, so clock reads do not weigh on
// each frame. Needs frames above zero.
template <class F>
double microsPerFrame(int frames, F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) f(i);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int seconds = quick ? 8 : 20;
    const double e = erle(seconds);
    std::printf("echo return loss enhancement after convergence (-6 dB echo at 40 ms): %.1f dB (target >= 20 dB)\n", e);

    const auto signal = farEnd(seconds);
    const int frames = int(signal.size()) / kFrame;
    qv::audio::EchoCanceller aec({kRate, 20, 128, false, true, false});
    qv::audio::AudioEncoder enc({qv::audio::Codec::Speex, kRate, 6, 1});
    qv::audio::AudioEncoder encAlone({qv::audio::Codec::Speex, kRate, 6, 1});
    if (!enc.ok() || !encAlone.ok()) {
        std::printf("no Speex encoder\n");
        return 1;
    }
    std::vector<std::int16_t> frame(kFrame), silence(kFrame, 0);
    std::vector<QByteArray> packets, encoded;
    int level = 0;
    const double capture = microsPerFrame(frames, [&](int i) {
        std::copy_n(&signal[std::size_t(i) * kFrame], kFrame, frame.begin());
        // The far end is silent here, and the result overwrites the input buffer that the next
        // steps read.
        aec.process(frame.data(), silence.data(), frame.data());
        qv::audio::applyGain(frame.data(), kFrame, 60);
        level = qv::audio::activityLevel(qv::audio::rms(frame.data(), kFrame));
        // Emptied for each frame, so that only this frame's packets are wrapped below.
        packets.clear();
        enc.encode(frame.data(), packets);
        for (const auto& p : packets) encoded.push_back(qv::audio::writeFlvAudio(qv::audio::Codec::Speex, p));
    });
    const double encodeOnly = microsPerFrame(frames, [&](int i) {
        packets.clear();
        encAlone.encode(&signal[std::size_t(i) * kFrame], packets);
    });

    qv::audio::AudioDecoder dec(qv::audio::Codec::Speex, kRate), decAlone(qv::audio::Codec::Speex, kRate);
    // 960 and 4,800 samples.
    qv::audio::JitterBuffer jitter(kRate * 60 / 1000, kRate * 300 / 1000);
    std::vector<std::int16_t> pcm, played(kFrame);
    const int n = int(encoded.size());
    const double playback = microsPerFrame(n, [&](int i) {
        const auto packet = qv::audio::readFlvAudio(encoded[std::size_t(i)]);
        pcm.clear();
        // An unreadable tag leaves pcm empty: nothing is added to the buffer, yet a frame is still
        // pulled.
        if (packet) dec.decode(packet->payload, pcm);
        jitter.push(pcm.data(), int(pcm.size()));
        jitter.pull(played.data(), kFrame);
    });
    const double decodeOnly = microsPerFrame(n, [&](int i) {
        pcm.clear();
        // Skips the one header byte before the payload, which readFlvAudio() strips in the run
        // above.
        decAlone.decode(encoded[std::size_t(i)].mid(1), pcm);
    });
    // One 20 ms frame in microseconds, so 200 us of work counts as 1%.
    const double budget = 20000;
    std::printf(
        "capture -> echo cancelling -> encode: %.1f us per 20 ms frame, %.2f%% of the frame's duration, "
        "%.2fx the encoder alone (%.1f us); last level %d\n",
        capture, 100 * capture / budget, capture / encodeOnly, encodeOnly, level);
    std::printf(
        "decode -> playback buffer: %.1f us per 20 ms frame, %.2f%% of the frame's duration, "
        "%.2fx the decoder alone (%.1f us)\n",
        playback, 100 * playback / budget, playback / decodeOnly, decodeOnly);
    return e >= 20 ? 0 : 1;
}
