#pragma once

#include <QAudioDevice>

#include "qv/audio/AudioDevices.h"

// The device's microphone and speaker through Qt Multimedia. A desktop asks no run-time
// permission, so the microphone counts as granted. Without sound hardware (or a sound server)
// the lists are empty and a call runs listen-only in silence.
class QtAudioDevices : public qv::audio::IAudioDevices {
public:
    QtAudioDevices();

    bool microphoneSupported() override { return !inputs_.isEmpty(); }
    QStringList microphoneNames() override { return inputs_; }
    bool hasDefaultMicrophone() override { return !input_.isNull(); }
    std::unique_ptr<qv::audio::IAudioInput> openMicrophone() override;
    std::unique_ptr<qv::audio::IAudioOutput> openSpeaker() override;
    qv::audio::Permission microphonePermission() override { return qv::audio::Permission::Granted; }
    bool requestMicrophonePermission(std::function<void(qv::audio::Permission)>) override { return false; }
    bool hasOutput() override { return !output_.isNull(); }

private:
    // Taken on the thread that makes the devices; the media thread only opens them.
    QStringList inputs_;
    QAudioDevice input_;
    QAudioDevice output_;
};
