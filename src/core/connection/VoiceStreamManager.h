#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "qv/audio/AudioDevices.h"
#include "qv/audio/VoiceEngine.h"
#include "qv/rtmp/NetConnection.h"
#include "qv/signals/Signal.h"

// The two audio streams of one voice call on the voice link: the conference audio played from
// the play stream, the microphone published on the publish stream, the microphone's set-up,
// gain (push-to-talk mutes by gain) and activity level. It never talks to the server itself.
// The media work runs on the engine's thread; stream reports arrive on the caller's thread.
class VoiceStreamManager {
public:
    static constexpr int kDefaultGain = 50;
    static constexpr int kEchoPathMs = 128;

    // How the microphone was set up for the publish stream.
    struct MicrophoneSetup {
        qv::audio::Codec codec = qv::audio::Codec::Nellymoser;
        int rateKHz = 8;
        int encodeQuality = 0;    // Speex only
        int framesPerPacket = 0;  // Speex only
        bool echoCancelling = false;
        int echoPathMs = 0;
        bool automaticGain = false;
        bool nonLinear = false;
        bool echoSuppression = false;
        bool loopBack = false;
        int silenceLevel = 0;
        int silenceTimeoutMs = 20000;
    };

    explicit VoiceStreamManager(std::shared_ptr<qv::audio::IAudioDevices> devices);
    ~VoiceStreamManager();
    VoiceStreamManager(const VoiceStreamManager&) = delete;
    VoiceStreamManager& operator=(const VoiceStreamManager&) = delete;

    void play(qv::rtmp::NetConnection* connection, const QString& streamName);
    void publish(qv::rtmp::NetConnection* connection, const QString& streamName, const QString& codec, bool pushToTalk);
    void muteMic(bool mute = true);
    void unmuteMic();
    void setMicGain(int gain);
    int getMicActivityLevel() const;
    bool isMicEnabled() const { return micAttached_; }
    void close();

    qv::Signal<>& successConnectedIn() { return successIn_; }
    qv::Signal<>& unsuccessConnectedIn() { return unsuccessIn_; }
    qv::Signal<>& disconnectedIn() { return disconnectedIn_; }
    qv::Signal<>& successConnectedOut() { return successOut_; }
    qv::Signal<>& unsuccessConnectedOut() { return unsuccessOut_; }
    qv::Signal<>& disconnectedOut() { return disconnectedOut_; }

    // The gain the microphone runs at now, and the one it returns to when unmuted.
    int gain() const;
    int defaultGain() const { return defaultGain_; }
    bool enhanced() const { return enhanced_; }
    const MicrophoneSetup& microphoneSetup() const { return setup_; }
    // The choice of codec for a publish stream: exactly "SPEEX" gives Speex.
    static MicrophoneSetup setupFor(const QString& codec, bool enhanced);
    qv::audio::VoiceEngine* engine() { return engine_.get(); }
    // The streams while they exist, for tests and diagnostics.
    qv::rtmp::NetStream* playStream() { return playStream_.get(); }
    qv::rtmp::NetStream* publishStream() { return publishStream_.get(); }

private:
    struct Direction {
        bool connecting = false;
        bool connected = false;
    };
    void setConnectedIn(bool v);
    void setConnectedOut(bool v);
    void onPlayStatus(const qv::rtmp::Value& info);
    void onPublishStatus(const qv::rtmp::Value& info);
    void startPublishing();
    void attachAndPublish();
    void closePlay();
    void closePublish();

    std::shared_ptr<qv::audio::IAudioDevices> devices_;
    // Queued results from the engine land on this object; it outlives the media thread, and
    // deleting it drops what is still queued.
    std::unique_ptr<QObject> context_;
    std::unique_ptr<qv::audio::VoiceEngine> engine_;
    std::shared_ptr<qv::rtmp::NetStream> playStream_;
    std::shared_ptr<qv::rtmp::NetStream> publishStream_;
    qv::rtmp::NetConnection* publishConnection_ = nullptr;
    QString publishName_;
    QString codec_;
    bool pushToTalk_ = false;
    bool micAttached_ = false;
    // Held at 0 by push-to-talk or a mute: a new gain waits for the unmute.
    bool muted_ = false;
    bool enhanced_ = false;
    bool waitingPermission_ = false;
    bool closed_ = false;
    int defaultGain_ = kDefaultGain;
    int micGain_ = kDefaultGain;
    MicrophoneSetup setup_;
    Direction in_;
    Direction out_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    qv::Signal<> successIn_, unsuccessIn_, disconnectedIn_;
    qv::Signal<> successOut_, unsuccessOut_, disconnectedOut_;
};
