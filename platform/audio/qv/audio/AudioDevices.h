#pragma once
// The audio devices a voice call runs on, behind interfaces, so that a test or a machine without
// sound hardware runs the same code. Samples are always mono signed 16-bit PCM.

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace qv::audio {

// A capture device. Made, started, read and stopped on the media thread only.
class IAudioInput {
public:
    virtual ~IAudioInput() = default;
    virtual bool start(int sampleRate) = 0;
    // Takes up to `max` samples captured since the last read; 0 when none are waiting.
    virtual int read(std::int16_t* out, int max) = 0;
    virtual void stop() = 0;
};

// A playback device. Made, started, written and stopped on the media thread only.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual bool start(int sampleRate) = 0;
    // Samples the device takes now without blocking.
    virtual int writable() = 0;
    virtual int write(const std::int16_t* in, int n) = 0;
    virtual void stop() = 0;
};

enum class Permission { Granted, Denied, Undetermined };

// What the device offers. The queries and the permission request run on the thread that owns
// the call; the open functions on the media thread.
class IAudioDevices {
public:
    virtual ~IAudioDevices() = default;
    virtual bool microphoneSupported() = 0;
    virtual QStringList microphoneNames() = 0;
    virtual bool hasDefaultMicrophone() = 0;
    // Null when the device cannot be opened.
    virtual std::unique_ptr<IAudioInput> openMicrophone() = 0;
    virtual std::unique_ptr<IAudioOutput> openSpeaker() = 0;
    virtual Permission microphonePermission() = 0;
    // Asks the user; false when the request cannot be made. Otherwise `answer` is called later
    // on the calling thread.
    virtual bool requestMicrophonePermission(std::function<void(Permission)> answer) = 0;
    // Whether anything plays sound; without, received audio is decoded and dropped.
    virtual bool hasOutput() = 0;
};

// No sound hardware: no microphone, no speaker. A call runs listen-only in silence.
class NoAudioDevices : public IAudioDevices {
public:
    bool microphoneSupported() override { return false; }
    QStringList microphoneNames() override { return {}; }
    bool hasDefaultMicrophone() override { return false; }
    std::unique_ptr<IAudioInput> openMicrophone() override { return nullptr; }
    std::unique_ptr<IAudioOutput> openSpeaker() override { return nullptr; }
    Permission microphonePermission() override { return Permission::Denied; }
    bool requestMicrophonePermission(std::function<void(Permission)>) override { return false; }
    bool hasOutput() override { return false; }
};

}  // namespace qv::audio
