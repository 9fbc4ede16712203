/*
 * Runs both directions of a call's audio. play() hands the audio of the play stream to the engine;
 * publish() checks the device and the permission, and then startPublishing() and
 * attachAndPublish() start the capture and the publish stream. Both directions report through
 * setConnectedIn() and setConnectedOut(), which turn state changes into signals. After close() the
 * manager stays closed and opens no further streams. Call-backs hold a copy of alive_ and check it
 * before they use this object.
 */
#include "core/connection/VoiceStreamManager.h"

#include <algorithm>

using qv::rtmp::Value;

namespace {

// A device list holding nothing but this name counts as having no microphone.
const QString UNKNOWN_MICROPHONE = QStringLiteral("Unknown Microphone");

bool errorLevel(const Value& info) { return info.member(QStringLiteral("level")).toString() == QLatin1String("error"); }
QString code(const Value& info) { return info.member(QStringLiteral("code")).toString(); }

}  // namespace

VoiceStreamManager::VoiceStreamManager(std::shared_ptr<qv::audio::IAudioDevices> devices)
    : devices_(devices ? std::move(devices) : std::make_shared<qv::audio::NoAudioDevices>()),
      context_(std::make_unique<QObject>()),
      engine_(std::make_unique<qv::audio::VoiceEngine>(devices_, context_.get())) {}

// Listeners are removed before each stream closes, so that closing raises no reports.
VoiceStreamManager::~VoiceStreamManager() {
    *alive_ = false;
    // Silent: a manager that goes without close() reports nothing any more.
    if (playStream_) {
        playStream_->status.removeAll();
        playStream_->audio.removeAll();
        playStream_->close();
    }
    if (publishStream_) {
        publishStream_->status.removeAll();
        publishStream_->close();
    }
    // The media thread ends before the object its results are queued on goes.
    engine_->shutdown();
    context_.reset();
}

// Exactly "SPEEX" gives Speex at 16 kHz with quality 6 and one frame per packet. Any other text,
// "speex" included, gives Nellymoser at 8 kHz, with quality and frames left at 0.
VoiceStreamManager::MicrophoneSetup VoiceStreamManager::setupFor(const QString& codec, bool enhanced) {
    MicrophoneSetup s;
    if (enhanced) {
        s.echoCancelling = true;
        s.echoPathMs = kEchoPathMs;
        s.automaticGain = false;
        s.nonLinear = true;
        s.echoSuppression = true;
    }
    s.loopBack = false;
    s.silenceLevel = 0;
    s.silenceTimeoutMs = 20000;
    if (codec == QLatin1String("SPEEX")) {
        s.codec = qv::audio::Codec::Speex;
        s.encodeQuality = 6;
        s.framesPerPacket = 1;
        s.rateKHz = 16;
    } else {
        s.codec = qv::audio::Codec::Nellymoser;
        s.rateKHz = 8;
    }
    return s;
}

// The signal depends on the state before the change: while connecting, true means success and
// false means failure; otherwise false means disconnected and true is silent. An error during the
// start followed by close() thus gives unsuccessIn_ and then disconnectedIn_. The flags are
// updated before the signal goes out, so a listener may start a new attempt.
void VoiceStreamManager::setConnectedIn(bool v) {
    const bool was = in_.connecting;
    in_.connecting = false;
    in_.connected = v;
    if (was && v)
        successIn_.dispatch();
    else if (was)
        unsuccessIn_.dispatch();
    else if (!v)
        disconnectedIn_.dispatch();
}

// Follows the same rules as setConnectedIn(), for the publish direction.
void VoiceStreamManager::setConnectedOut(bool v) {
    const bool was = out_.connecting;
    out_.connecting = false;
    out_.connected = v;
    if (was && v)
        successOut_.dispatch();
    else if (was)
        unsuccessOut_.dispatch();
    else if (!v)
        disconnectedOut_.dispatch();
}

void VoiceStreamManager::play(qv::rtmp::NetConnection* connection, const QString& streamName) {
    in_.connecting = true;
    if (!connection || closed_) return;
    playStream_ = connection->createStream();
    auto alive = alive_;
    playStream_->status.add([this, alive](const Value& info) {
        if (*alive) onPlayStatus(info);
    });
    // Metadata and the stream's other data are accepted and ignored.
    playStream_->audio.add([this, alive](std::uint32_t, const QByteArray& body) {
        if (*alive) engine_->play(body);
    });
    // Buffering would add delay to live speech.
    playStream_->setBufferTime(0);
    playStream_->receiveAudio(true);
    playStream_->receiveVideo(false);
    playStream_->play(streamName);
}

void VoiceStreamManager::onPlayStatus(const Value& info) {
    const QString c = code(info);
    if (c == QLatin1String("NetStream.Play.Start")) setConnectedIn(true);
    if (c == QLatin1String("NetStream.Play.Stop")) setConnectedIn(false);
    // The level is checked apart from the code, so an error ends the direction whatever its code
    // is.
    if (errorLevel(info)) setConnectedIn(false);
}

void VoiceStreamManager::onPublishStatus(const Value& info) {
    if (code(info) == QLatin1String("NetStream.Publish.Start")) setConnectedOut(true);
    if (errorLevel(info)) setConnectedOut(false);
}

void VoiceStreamManager::publish(qv::rtmp::NetConnection* connection, const QString& streamName, const QString& codec,
                                 bool pushToTalk) {
    out_.connecting = true;
    const QStringList names = devices_->microphoneNames();
    const bool none = !devices_->hasDefaultMicrophone() || names.isEmpty() ||
                      (names.size() == 1 && names.front() == UNKNOWN_MICROPHONE);
    // The direction was marked as connecting above, so listeners hear this as a failed publish and
    // not as a disconnect.
    if (!devices_->microphoneSupported() || none || !connection || closed_) {
        setConnectedOut(false);
        return;
    }
    // The echo-cancelling path is ours and goes with any microphone the device gives.
    enhanced_ = true;
    publishConnection_ = connection;
    publishName_ = streamName;
    codec_ = codec;
    pushToTalk_ = pushToTalk;
    publishStream_ = connection->createStream();
    auto alive = alive_;
    publishStream_->status.add([this, alive](const Value& info) {
        if (*alive) onPublishStatus(info);
    });
    if (devices_->microphonePermission() == qv::audio::Permission::Granted) {
        startPublishing();
        return;
    }
    // Set before the request, so that an answer given while the request is still running is
    // accepted too.
    waitingPermission_ = true;
    const bool asked = devices_->requestMicrophonePermission([this, alive](qv::audio::Permission p) {
        // closePublish() clears the flag, so a permission granted after closing does not open the
        // microphone.
        if (!*alive || !waitingPermission_) return;
        waitingPermission_ = false;
        if (p == qv::audio::Permission::Granted)
            startPublishing();
        else
            setConnectedOut(false);
    });
    // No answer is to be expected when the request could not be made, so the failure is reported
    // at once.
    if (!asked) {
        waitingPermission_ = false;
        setConnectedOut(false);
    }
}

// Push-to-talk starts with gain 0 while defaultGain_ keeps its value, for example 50, for the
// first unmute.
void VoiceStreamManager::startPublishing() {
    setup_ = setupFor(codec_, enhanced_);
    muted_ = pushToTalk_;
    micGain_ = muted_ ? 0 : defaultGain_;
    attachAndPublish();
}

void VoiceStreamManager::attachAndPublish() {
    // Set before the capture starts, because the failure call-back below ignores a microphone that
    // is not attached.
    micAttached_ = true;
    engine_->setGain(micGain_);
    qv::audio::CaptureSettings c;
    c.encoder.codec = setup_.codec;
    // The set-up counts in kHz and the encoder in Hz: 16 becomes 16000.
    c.encoder.sampleRate = setup_.rateKHz * 1000;
    c.encoder.quality = setup_.encodeQuality;
    // The Nellymoser set-up leaves this at 0, which is raised to 1 here.
    c.encoder.framesPerPacket = std::max(1, setup_.framesPerPacket);
    c.echoCancelling = setup_.echoCancelling;
    c.echo.tailMs = setup_.echoPathMs;
    c.echo.automaticGain = setup_.automaticGain;
    c.echo.nonLinear = setup_.nonLinear;
    auto alive = alive_;
    // The capture call-back keeps its own reference, so the stream it sends on still exists after
    // closePublish() has reset the member.
    auto stream = publishStream_;
    engine_->startCapture(
        c,
        [stream, alive](std::uint32_t ts, const QByteArray& body) {
            if (*alive) stream->sendAudio(ts, body);
        },
        // A microphone that cannot be opened after all is a failed publish stream.
        [this, alive] {
            // A failure that arrives after closePublish() is dropped; otherwise listeners would
            // hear of the end twice.
            if (!*alive || !micAttached_) return;
            micAttached_ = false;
            setConnectedOut(false);
        });
    publishStream_->publish(publishName_, QStringLiteral("live"));
}

// Has no effect until a microphone is attached. Muting leaves defaultGain_ alone, as that is the
// gain to return to.
void VoiceStreamManager::muteMic(bool mute) {
    if (!micAttached_) return;
    muted_ = mute;
    micGain_ = mute ? 0 : defaultGain_;
    engine_->setGain(micGain_);
}

void VoiceStreamManager::unmuteMic() {
    if (!micAttached_) return;
    muted_ = false;
    micGain_ = defaultGain_;
    engine_->setGain(micGain_);
}

// Values outside 0 to 100 are clamped, so 130 becomes 100. While muted, a new gain of 70 is only
// stored in defaultGain_ and takes effect at the unmute.
void VoiceStreamManager::setMicGain(int gain) {
    const int g = std::clamp(gain, 0, 100);
    // A microphone held silent by push-to-talk stays silent until it is unmuted.
    if (micAttached_ && !muted_) {
        micGain_ = g;
        engine_->setGain(g);
    }
    defaultGain_ = g;
}

int VoiceStreamManager::gain() const { return micAttached_ ? micGain_ : defaultGain_; }

int VoiceStreamManager::getMicActivityLevel() const { return micAttached_ ? engine_->activityLevel() : 0; }

// The listeners go first, so a stop report caused by the closing cannot signal as well. The one
// signal comes from the last line: a failure if the stream was still connecting, otherwise a
// disconnect, even when nothing was playing.
void VoiceStreamManager::closePlay() {
    if (playStream_) {
        playStream_->status.removeAll();
        playStream_->audio.removeAll();
        playStream_->close();
        playStream_.reset();
    }
    engine_->stopPlayback();
    setConnectedIn(false);
}

void VoiceStreamManager::closePublish() {
    // Withdraws a pending permission request: its answer will be ignored.
    waitingPermission_ = false;
    if (publishStream_) {
        publishStream_->status.removeAll();
        // The capture stops before the stream closes, so that no more audio is produced for a
        // closed stream.
        engine_->stopCapture();
        publishStream_->close();
        publishStream_.reset();
    }
    micAttached_ = false;
    setConnectedOut(false);
}

void VoiceStreamManager::close() {
    // Set first, so a listener that calls play() or publish() in answer to the closing signals
    // gets no new stream.
    closed_ = true;
    closePlay();
    closePublish();
}
