/*
 * Plays a sample buffer as a microphone paced by the clock and gathers speaker output in memory,
 * so audio code runs without hardware. FakeAudioDevices opens both, or refuses, as its public
 * switches say. An open microphone has its own copy of the source, while the speaker shares its
 * record with the test. The free functions read and write WAV files, make test signals, and
 * measure what came through by level or by likeness.
 */
#include "support/FakeAudio.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QtEndian>
#include <cmath>

namespace {

class WavMicrophone : public qv::audio::IAudioInput {
public:
    explicit WavMicrophone(WavData src) : src_(std::move(src)) {}
    bool start(int rate) override {
        rate_ = rate;
        clock_.start();
        delivered_ = 0;
        return true;
    }
    // Hands out only what real time has made due: at 16000 Hz, 20 ms after start 320 samples are
    // due, so with 100 delivered and a `max` of 160 it gives 160 and leaves 60 for the next read.
    // Gives 0 before start() and after stop().
    int read(std::int16_t* out, int max) override {
        if (!clock_.isValid()) return 0;
        const long long due = clock_.elapsed() * rate_ / 1000;
        const int n = int(std::min<long long>(max, due - delivered_));
        for (int i = 0; i < n; ++i) out[i] = sampleAt(delivered_ + i);
        delivered_ += std::max(n, 0);
        return std::max(n, 0);
    }
    void stop() override { clock_.invalidate(); }

private:
    std::int16_t sampleAt(long long i) const {
        if (src_.samples.empty() || src_.sampleRate <= 0) return 0;
        // Nearest sample of the source at its own rate, looped.
        const long long j = i * src_.sampleRate / rate_;
        return src_.samples[std::size_t(j % static_cast<long long>(src_.samples.size()))];
    }
    WavData src_;
    int rate_ = 16000;
    QElapsedTimer clock_;
    long long delivered_ = 0;
};

class MemorySpeaker : public qv::audio::IAudioOutput {
public:
    explicit MemorySpeaker(std::shared_ptr<SpeakerRecord> r) : r_(std::move(r)) {}
    bool start(int rate) override {
        std::lock_guard<std::mutex> g(r_->lock);
        r_->sampleRate = rate;
        return true;
    }
    // A fixed amount of room, so the speaker never holds the writer back.
    int writable() override { return 1 << 16; }
    int write(const std::int16_t* in, int n) override {
        // The test may read the record from another thread while the stream writes.
        std::lock_guard<std::mutex> g(r_->lock);
        r_->samples.insert(r_->samples.end(), in, in + n);
        return n;
    }
    void stop() override {}

private:
    std::shared_ptr<SpeakerRecord> r_;
};

}  // namespace

std::unique_ptr<qv::audio::IAudioInput> FakeAudioDevices::openMicrophone() {
    if (!supported || !defaultMicrophone) return nullptr;
    // Counts only the microphones really opened, not the refusals above.
    microphonesOpened++;
    return std::make_unique<WavMicrophone>(source);
}

std::unique_ptr<qv::audio::IAudioOutput> FakeAudioDevices::openSpeaker() {
    if (!speaker) return nullptr;
    return std::make_unique<MemorySpeaker>(played);
}

// False means that no answer will come. Never returns true and stays silent; Grant and Deny answer
// from the event loop, after this call has returned, so the loop must run. The `permission` field
// is not changed.
bool FakeAudioDevices::requestMicrophonePermission(std::function<void(qv::audio::Permission)> done) {
    ++permissionRequests;
    if (answer == Answer::FailAtOnce) return false;
    if (answer == Answer::Never) return true;
    const auto p = answer == Answer::Grant ? qv::audio::Permission::Granted : qv::audio::Permission::Denied;
    QTimer::singleShot(0, [done, p] { done(p); });
    return true;
}

// Any failure gives an empty result with rate 0. The format chunk must come before the data, which
// is taken only when 16-bit.
WavData readWav(const QString& path) {
    WavData w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return w;
    const QByteArray d = f.readAll();
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return w;
    int pos = 12, channels = 0, bits = 0, rate = 0;
    while (pos + 8 <= d.size()) {
        const QByteArray id = d.mid(pos, 4);
        const quint32 len = qFromLittleEndian<quint32>(d.constData() + pos + 4);
        const int body = pos + 8;
        // Compared before the length is cast to int, so a damaged size cannot lead past the end.
        if (len > quint32(d.size() - body)) break;
        if (id == "fmt " && len >= 16) {
            channels = qFromLittleEndian<quint16>(d.constData() + body + 2);
            rate = int(qFromLittleEndian<quint32>(d.constData() + body + 4));
            bits = qFromLittleEndian<quint16>(d.constData() + body + 14);
        } else if (id == "data" && bits == 16 && channels > 0) {
            // A frame holds one sample per channel: 4000 bytes of stereo make 1000 frames.
            const int frames = int(len) / (2 * channels);
            w.sampleRate = rate;
            w.samples.resize(frames);
            for (int i = 0; i < frames; ++i)
                w.samples[i] = qFromLittleEndian<qint16>(d.constData() + body + i * 2 * channels);
            return w;
        }
        // Chunks are padded to an even length: 5 bytes take up 6.
        pos = body + int(len) + (len & 1);
    }
    return w;
}

bool writeWav(const QString& path, int rate, const std::vector<std::int16_t>& s) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        f.write(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        f.write(b, 2);
    };
    const quint32 bytes = quint32(s.size() * 2);
    f.write("RIFF");
    // The size leaves out the first 8 bytes: 100 samples are 200 bytes, so 236 is written and the
    // file has 244.
    u32(36 + bytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    f.write("data");
    u32(bytes);
    for (auto v : s) u16(quint16(v));
    return true;
}

std::vector<std::int16_t> speechLike(int rate, double seconds, double amplitude) {
    std::vector<std::int16_t> out(std::size_t(rate * seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double pitch = 140 + 40 * std::sin(2 * M_PI * 0.7 * t);  // a gliding voice
        // Summed step by step because the pitch moves between 100 and 180 Hz; multiplying it by
        // the time would distort the glide.
        phase += 2 * M_PI * pitch / rate;
        double v = 0;
        for (int h = 1; h <= 6; ++h) v += std::sin(h * phase) / h;
        const double syllable = 0.55 + 0.45 * std::sin(2 * M_PI * 3 * t);
        // The harmonics can add up to slightly more than 1.6, so the clamp prevents overflow near
        // full amplitude.
        out[i] = std::int16_t(std::lround(std::clamp(v * syllable * amplitude / 1.6, -1.0, 1.0) * 32767));
    }
    return out;
}

std::vector<std::int16_t> glidingTone(int rate, double seconds, double amplitude) {
    std::vector<std::int16_t> out(std::size_t(rate * seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // The frequency is the slope of the phase, 300 + 200t/3: 500 Hz after 3 seconds.
        const double v = std::sin(2 * M_PI * (300 * t + 100 * t * t / 3)) * (0.6 + 0.4 * std::sin(2 * M_PI * 2 * t));
        out[i] = std::int16_t(std::lround(v * amplitude * 32767));
    }
    return out;
}

double rmsOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    to = std::min(to, s.size());
    // An empty range gives 0 instead of a division by zero.
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from)) / 32768.0;
}

// Scaled by both energies, so a quieter copy still scores 1; an inverted one scores 0, where
// `best` starts. The work is lags times part length, so keep `part` short.
double bestCorrelation(const std::vector<std::int16_t>& whole, const std::vector<std::int16_t>& part) {
    if (part.empty() || whole.size() < part.size()) return 0;
    double pp = 0;
    for (auto v : part) pp += double(v) * v;
    double best = 0;
    for (std::size_t lag = 0; lag + part.size() <= whole.size(); ++lag) {
        double wp = 0, ww = 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const double w = whole[lag + i];
            wp += w * part[i];
            ww += w * w;
        }
        if (ww > 0 && pp > 0) best = std::max(best, wp / std::sqrt(ww * pp));
    }
    return best;
}
