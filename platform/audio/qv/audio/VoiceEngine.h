#pragma once
// The media side of one voice call, on a thread of its own: microphone → echo canceller → gain
// → encoder, and received packets → decoder → jitter buffer → speaker. The owner talks to it
// from its own thread; packets and failures come back to the owner's thread as queued calls on
// `context`, so they are dropped once that object is gone.

#include <QByteArray>
#include <QObject>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "qv/audio/AudioCodec.h"
#include "qv/audio/AudioDevices.h"
#include "qv/audio/EchoCanceller.h"

namespace qv::audio {

struct CaptureSettings {
    EncoderSettings encoder;
    bool echoCancelling = false;
    EchoSettings echo;
};

class VoiceEngine {
public:
    using PacketSink = std::function<void(std::uint32_t timestamp, const QByteArray& flvBody)>;
    using Failure = std::function<void()>;

    VoiceEngine(std::shared_ptr<IAudioDevices> devices, QObject* context);
    ~VoiceEngine();
    VoiceEngine(const VoiceEngine&) = delete;
    VoiceEngine& operator=(const VoiceEngine&) = delete;

    // Opens the microphone and sends every encoded packet to `sink`; `failed` when the
    // microphone or the encoder cannot be opened.
    void startCapture(const CaptureSettings& s, PacketSink sink, Failure failed);
    void stopCapture();
    // A received audio tag body, played through the speaker (decoded and dropped without one).
    void play(const QByteArray& flvBody);
    void stopPlayback();

    // 0 to 100; takes effect on the next captured frame.
    void setGain(int gain) { gain_.store(gain); }
    int gain() const { return gain_.load(); }
    // 0 to 100 from the last captured frames after the gain.
    int activityLevel() const { return level_.load(); }
    // Ends the thread; nothing runs afterwards.
    void shutdown();

    // Capture frames taken, playback samples decoded: for tests and diagnostics.
    long long capturedFrames() const { return captured_.load(); }
    long long decodedSamples() const { return decoded_.load(); }

private:
    struct Media;
    void post(std::function<void(Media&)> f);

    std::shared_ptr<IAudioDevices> devices_;
    QObject* context_;
    QThread thread_;
    QObject* worker_ = nullptr;
    std::shared_ptr<Media> media_;
    std::atomic<int> gain_{50};
    std::atomic<int> level_{0};
    std::atomic<long long> captured_{0};
    std::atomic<long long> decoded_{0};
    bool down_ = false;
};

}  // namespace qv::audio
