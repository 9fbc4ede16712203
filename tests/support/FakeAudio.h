#pragma once
// Audio devices for tests: a microphone that plays a WAV file (or a sample buffer) in real time,
// a speaker that keeps what it is given, and a permission stub.

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "qv/audio/AudioDevices.h"

// Mono 16-bit samples of a WAV file (the first channel); empty when it is not one.
struct WavData {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};
WavData readWav(const QString& path);
bool writeWav(const QString& path, int sampleRate, const std::vector<std::int16_t>& samples);

// What the fake speaker received, shared with the test.
struct SpeakerRecord {
    std::mutex lock;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> take() {
        std::lock_guard<std::mutex> g(lock);
        return samples;
    }
    std::size_t size() {
        std::lock_guard<std::mutex> g(lock);
        return samples.size();
    }
};

class FakeAudioDevices : public qv::audio::IAudioDevices {
public:
    enum class Answer { Grant, Deny, FailAtOnce, Never };

    bool supported = true;
    QStringList names{QStringLiteral("Test Microphone")};
    bool defaultMicrophone = true;
    // The microphone's source: played in a loop at the rate the stream asks for.
    WavData source;
    qv::audio::Permission permission = qv::audio::Permission::Granted;
    Answer answer = Answer::Grant;
    bool speaker = true;
    std::shared_ptr<SpeakerRecord> played = std::make_shared<SpeakerRecord>();
    std::atomic<int> microphonesOpened{0};
    int permissionRequests = 0;

    bool microphoneSupported() override { return supported; }
    QStringList microphoneNames() override { return names; }
    bool hasDefaultMicrophone() override { return defaultMicrophone; }
    std::unique_ptr<qv::audio::IAudioInput> openMicrophone() override;
    std::unique_ptr<qv::audio::IAudioOutput> openSpeaker() override;
    qv::audio::Permission microphonePermission() override { return permission; }
    bool requestMicrophonePermission(std::function<void(qv::audio::Permission)> answer) override;
    bool hasOutput() override { return speaker; }
};

// A tone-rich, speech-like test signal: a few harmonics whose pitch glides, under a syllable
// envelope, at `amplitude` of full scale.
std::vector<std::int16_t> speechLike(int sampleRate, double seconds, double amplitude = 0.3);
// A tone gliding from 300 Hz upwards under a slow envelope: no two stretches alike, and kept
// sample for sample by the speech codecs, so a correlation finds where a stretch came from.
std::vector<std::int16_t> glidingTone(int sampleRate, double seconds, double amplitude = 0.3);
double rmsOf(const std::vector<std::int16_t>& s, std::size_t from = 0, std::size_t to = SIZE_MAX);
// The best normalised correlation of `part` against `whole` over every lag.
double bestCorrelation(const std::vector<std::int16_t>& whole, const std::vector<std::int16_t>& part);
