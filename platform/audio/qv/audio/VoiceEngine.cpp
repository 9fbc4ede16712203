/*
 * Carries the sound of a voice call in both directions on one media thread, where the state in
 * Media lives. The public calls queue work for that thread in order, and a 10 ms timer drives both
 * directions: playback() moves decoded samples to the speaker and copies them to farEnd, and
 * capture() uses that copy to cancel echo before gain, encoding and delivery. Gain, level and the
 * counters cross threads as atomics. shutdown() has to release devices and timer on the media
 * thread before that thread ends.
 */
#include "qv/audio/VoiceEngine.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <vector>

#include "qv/audio/FlvAudio.h"
#include "qv/audio/JitterBuffer.h"
#include "qv/audio/Pcm.h"

namespace qv::audio {

namespace {
constexpr int kTickMs = 10;
// What the speaker played, kept for the echo canceller's far end: a little more than its tail.
constexpr int kFarHistoryMs = 500;
}  // namespace

// Lives on the media thread and is touched there only.
struct VoiceEngine::Media {
    VoiceEngine* engine = nullptr;
    std::shared_ptr<IAudioDevices> devices;
    QObject* context = nullptr;
    std::unique_ptr<QTimer> timer;

    // Capture.
    std::unique_ptr<IAudioInput> input;
    std::unique_ptr<AudioEncoder> encoder;
    std::unique_ptr<EchoCanceller> echo;
    PacketSink sink;
    int captureRate = 0;
    int frame = 0;  // samples per 20 ms processing frame
    std::vector<std::int16_t> captured;
    // Processed samples waiting for a full encoder frame, whose length comes from the encoder and
    // need not match the 20 ms frame.
    std::vector<std::int16_t> toEncode;
    std::uint32_t timestamp = 0;
    long long encodedSamples = 0;

    // Playback.
    std::unique_ptr<AudioDecoder> decoder;
    std::unique_ptr<IAudioOutput> output;
    // Set after one attempt to open the speaker, so that a missing one is not tried again for
    // every packet; stopPlayback() clears it.
    bool outputTried = false;
    int playRate = 0;
    std::unique_ptr<JitterBuffer> jitter;
    std::deque<std::int16_t> farEnd;
    std::vector<std::int16_t> scratch;

    // A QTimer belongs to the thread that creates it, so it is made here, from posted work, and
    // not in the constructor. It then ticks until shutdown; with both directions stopped, a tick
    // finds null pointers and returns.
    void ensureTimer() {
        if (timer) return;
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(kTickMs);
        QObject::connect(timer.get(), &QTimer::timeout, [this] { tick(); });
        timer->start();
    }

    void startCapture(const CaptureSettings& s, PacketSink packets, Failure failed) {
        // Ending a running capture first also clears its leftover samples, so a restart cannot mix
        // audio of two rates.
        stopCapture();
        encoder = std::make_unique<AudioEncoder>(s.encoder);
        input = devices ? devices->openMicrophone() : nullptr;
        // The microphone is started only when the encoder is usable. On failure both are dropped,
        // which makes capture() return at once.
        if (!encoder->ok() || !input || !input->start(s.encoder.sampleRate)) {
            input.reset();
            encoder.reset();
            if (failed)
                QMetaObject::invokeMethod(
                    context, [failed] { failed(); }, Qt::QueuedConnection);
            return;
        }
        captureRate = s.encoder.sampleRate;
        // Fifty frames a second: 16000 Hz gives 320 samples.
        frame = captureRate / 50;
        if (s.echoCancelling) {
            // Rate and frame length are overwritten whatever the caller set, because the canceller
            // is fed the 20 ms frames that capture() cuts.
            EchoSettings e = s.echo;
            e.sampleRate = captureRate;
            e.frameMs = 20;
            echo = std::make_unique<EchoCanceller>(e);
        }
        sink = std::move(packets);
        timestamp = 0;
        encodedSamples = 0;
        ensureTimer();
    }

    void stopCapture() {
        if (input) input->stop();
        input.reset();
        encoder.reset();
        echo.reset();
        sink = nullptr;
        captured.clear();
        toEncode.clear();
        engine->level_.store(0);
    }

    void play(const QByteArray& body) {
        const auto packet = readFlvAudio(body);
        if (!packet) return;
        // Codec and rate come with each packet, so they can change during a call. A change
        // discards the decoder, the waiting samples and the far end, which belong to the old
        // stream; an open speaker is closed only when the rate differs.
        if (!decoder || decoder->codec() != packet->codec || decoder->sampleRate() != packet->sampleRate) {
            decoder = std::make_unique<AudioDecoder>(packet->codec, packet->sampleRate);
            if (output && playRate != packet->sampleRate) {
                output->stop();
                output.reset();
                outputTried = false;
            }
            // At 16000 Hz the buffer made below starts playing at 960 samples and holds at most
            // 4800.
            playRate = packet->sampleRate;
            // 60 ms before the first sample plays, at most 300 ms held.
            jitter = std::make_unique<JitterBuffer>(playRate * 60 / 1000, playRate * 300 / 1000);
            farEnd.clear();
        }
        scratch.clear();
        decoder->decode(packet->payload, scratch);
        engine->decoded_ += long(scratch.size());
        if (!scratch.empty()) jitter->push(scratch.data(), int(scratch.size()));
        if (!outputTried) {
            outputTried = true;
            output = devices ? devices->openSpeaker() : nullptr;
            if (output && !output->start(playRate)) output.reset();
        }
        ensureTimer();
    }

    void stopPlayback() {
        if (output) output->stop();
        output.reset();
        outputTried = false;
        decoder.reset();
        jitter.reset();
        farEnd.clear();
    }

    void tick() {
        // Playback goes first so that samples just handed to the speaker are already in farEnd
        // when this tick's microphone frames are processed.
        playback();
        capture();
    }

    void playback() {
        if (!jitter) return;
        // Without a speaker the whole buffer counts as room, so samples are still consumed once
        // the prefill is reached.
        int room = output ? output->writable() : jitter->size();
        std::vector<std::int16_t> out;
        while (room > 0) {
            out.resize(std::min(room, 4096));
            const int n = jitter->pull(out.data(), int(out.size()));
            if (n <= 0) break;
            if (output) output->write(out.data(), n);
            room -= n;
            farEnd.insert(farEnd.end(), out.begin(), out.begin() + n);
        }
        // At 16000 Hz this keeps the newest 8000 samples; without the limit farEnd would grow for
        // as long as nothing is captured.
        const std::size_t cap = std::size_t(std::max(playRate, 1)) * kFarHistoryMs / 1000;
        while (farEnd.size() > cap) farEnd.pop_front();
    }

    void capture() {
        if (!input || !encoder) return;
        std::int16_t buf[1024];
        for (;;) {
            const int n = input->read(buf, 1024);
            if (n <= 0) break;
            captured.insert(captured.end(), buf, buf + n);
            if (n < 1024) break;
        }
        std::vector<std::int16_t> far(frame);
        std::size_t used = 0;
        std::vector<QByteArray> packets;
        // Takes whole frames only: with 320-sample frames, 1000 samples give three frames and the
        // last 40 stay in captured for the next tick.
        while (captured.size() - used >= std::size_t(frame)) {
            std::int16_t* f = captured.data() + used;
            if (echo) {
                // The far end counts only when the speaker runs at the microphone's rate.
                if (playRate == captureRate && farEnd.size() >= std::size_t(frame)) {
                    std::copy_n(farEnd.begin(), frame, far.begin());
                    farEnd.erase(farEnd.begin(), farEnd.begin() + frame);
                } else {
                    // Silence stands in, so the canceller still gets one far frame for each
                    // microphone frame.
                    std::fill(far.begin(), far.end(), 0);
                }
                echo->process(f, far.data(), f);
            }
            applyGain(f, frame, engine->gain_.load());
            // Measured after the gain, so a gain of 0 shows as level 0.
            engine->level_.store(qv::audio::activityLevel(rms(f, frame)));
            engine->captured_++;
            toEncode.insert(toEncode.end(), f, f + frame);
            used += frame;
        }
        captured.erase(captured.begin(), captured.begin() + used);
        const int size = encoder->frameSize();
        std::size_t done = 0;
        while (toEncode.size() - done >= std::size_t(size)) {
            packets.clear();
            encoder->encode(toEncode.data() + done, packets);
            done += size;
            for (const auto& p : packets) {
                const QByteArray body = writeFlvAudio(encoder->settings().codec, p);
                // The queued call gets its own copies, since stopCapture() may clear sink before
                // the owner's thread runs it. Packets from one encode() call share a timestamp.
                const std::uint32_t ts = timestamp;
                auto s = sink;
                if (s)
                    QMetaObject::invokeMethod(
                        context, [s, ts, body] { s(ts, body); }, Qt::QueuedConnection);
            }
            encodedSamples += size;
            // Derived from the running total instead of adding a rounded step each time, so
            // rounding errors do not build up: 640 samples at 16000 Hz give 40 ms.
            timestamp = std::uint32_t(encodedSamples * 1000 / captureRate);
        }
        toEncode.erase(toEncode.begin(), toEncode.begin() + done);
    }
};

VoiceEngine::VoiceEngine(std::shared_ptr<IAudioDevices> devices, QObject* context)
    : devices_(std::move(devices)), context_(context), media_(std::make_shared<Media>()) {
    media_->engine = this;
    media_->devices = devices_;
    media_->context = context_;
    thread_.setObjectName(QStringLiteral("voice-media"));
    // Has no parent, because Qt refuses to move an object with a parent to another thread.
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    thread_.start();
}

VoiceEngine::~VoiceEngine() { shutdown(); }

// The queued call holds its own reference to Media, so the state outlives the work. down_ is a
// plain bool, so callers must stay on the owner's thread.
void VoiceEngine::post(std::function<void(Media&)> f) {
    if (down_) return;
    auto media = media_;
    QMetaObject::invokeMethod(
        worker_, [media, f = std::move(f)] { f(*media); }, Qt::QueuedConnection);
}

void VoiceEngine::startCapture(const CaptureSettings& s, PacketSink sink, Failure failed) {
    post([s, sink = std::move(sink), failed = std::move(failed)](Media& m) mutable {
        m.startCapture(s, std::move(sink), std::move(failed));
    });
}

void VoiceEngine::stopCapture() {
    post([](Media& m) { m.stopCapture(); });
}

void VoiceEngine::play(const QByteArray& flvBody) {
    post([flvBody](Media& m) { m.play(flvBody); });
}

void VoiceEngine::stopPlayback() {
    post([](Media& m) { m.stopPlayback(); });
}

void VoiceEngine::shutdown() {
    if (down_) return;
    auto media = media_;
    // The devices and the timer end on the thread that made them.
    QMetaObject::invokeMethod(
        worker_,
        [media] {
            media->stopCapture();
            media->stopPlayback();
            media->timer.reset();
        },
        Qt::BlockingQueuedConnection);
    down_ = true;
    thread_.quit();
    thread_.wait();
    // The thread has finished by now, so its object can be deleted from here.
    delete worker_;
    worker_ = nullptr;
    media_.reset();
}

}  // namespace qv::audio
