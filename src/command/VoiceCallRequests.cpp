#include "command/VoiceCallRequests.h"

#include "core/connection/VoiceStreamManager.h"

VoiceCallRequests::~VoiceCallRequests() { release(); }

void VoiceCallRequests::follow(const std::shared_ptr<IVoiceConnection>& voice) {
    // The same link still (a link gone and another made at its address is not the same).
    if (voice.get() == followed_ && (!voice || !voice_.expired())) return;
    // Another join's link: what was waiting on the old one is over.
    release();
    voice_ = voice;
    followed_ = voice.get();
    state_ = State::Idle;
    afterHangUp_.reset();
    held_.reset();
    if (!voice) return;
    voice->successConnected().add(this, &VoiceCallRequests::onJoined);
    voice->unsuccessConnected().add(this, &VoiceCallRequests::onJoinFailed);
    voice->hangUpSuccessSignal().add(this, &VoiceCallRequests::onHungUp);
    voice->hangUpFailedSignal().add(this, &VoiceCallRequests::onHangUpFailed);
}

void VoiceCallRequests::release() {
    if (auto v = voice_.lock()) {
        v->successConnected().remove(this, &VoiceCallRequests::onJoined);
        v->unsuccessConnected().remove(this, &VoiceCallRequests::onJoinFailed);
        v->hangUpSuccessSignal().remove(this, &VoiceCallRequests::onHungUp);
        v->hangUpFailedSignal().remove(this, &VoiceCallRequests::onHangUpFailed);
    }
    voice_.reset();
    followed_ = nullptr;
}

void VoiceCallRequests::enable(bool listenOnly) { run(Request{true, listenOnly}); }

void VoiceCallRequests::disable() { run(Request{false, false}); }

void VoiceCallRequests::run(const Request& r) {
    if (!userSession_) return;
    follow(userSession_->voiceConnection());
    auto voice = voice_.lock();
    if (!voice) return;
    if (state_ == State::Joining || state_ == State::HangingUp) {
        held_ = r;
        return;
    }
    if (!r.enable) {
        if (voice->callActive()) beginHangUp(std::nullopt);
        return;
    }
    auto* link = voice->connection();
    if (!link || !link->connected()) {
        state_ = State::Joining;
        joiningListenOnly_ = r.listenOnly;
        voice->connect(conferenceParameters_, r.listenOnly);
    } else if (!voice->callActive()) {
        state_ = State::Joining;
        joiningListenOnly_ = r.listenOnly;
        voice->call(r.listenOnly);
    } else {
        beginHangUp(r.listenOnly);
    }
}

void VoiceCallRequests::runHeld() {
    if (!held_) return;
    const Request r = *held_;
    held_.reset();
    run(r);
}

void VoiceCallRequests::beginHangUp(std::optional<bool> thenEnable) {
    auto voice = voice_.lock();
    // Quiet at once: the microphone sends nothing more of the user while the server answers.
    if (auto m = userSession_->voiceStreamManager()) m->muteMic(true);
    state_ = State::HangingUp;
    afterHangUp_ = thenEnable;
    voice->hangUp();
}

void VoiceCallRequests::onJoined(const QString& publishName, const QString& playName, const QString& codec) {
    auto voice = voice_.lock();
    if (!voice) return;
    const bool listenOnly = state_ == State::Joining ? joiningListenOnly_ : voice->callListenOnly();
    state_ = State::InCall;
    // Streams of an earlier call that the server ended on its own side go first.
    closeStreams();
    auto m = std::make_shared<VoiceStreamManager>(devices_);
    const QVariant stored = saveData_ ? saveData_->read(ISaveData::MIC_GAIN) : QVariant();
    bool ok = false;
    const double gain = stored.toDouble(&ok);
    if (stored.isValid() && ok && gain != 0) m->setMicGain(int(gain));
    watchStreams(m);
    m->play(voice->connection(), playName);
    // A listen-only call keeps the microphone closed, whatever stream the server names.
    if (!publishName.isEmpty() && !listenOnly)
        m->publish(voice->connection(), publishName, codec, userSession_->pushToTalk());
    userSession_->setVoiceStreamManager(m);
    runHeld();
}

void VoiceCallRequests::onJoinFailed(const QString&) {
    if (state_ == State::Joining) {
        state_ = State::Idle;
        runHeld();
    } else if (state_ == State::InCall) {
        auto voice = voice_.lock();
        // The server ended the call on its side: nothing is left to hang up.
        if (voice && !voice->callActive()) state_ = State::Idle;
    }
}

void VoiceCallRequests::onHungUp() {
    if (state_ != State::HangingUp) return;
    closeStreams();
    state_ = State::Idle;
    const auto again = afterHangUp_;
    afterHangUp_.reset();
    if (again) {
        // The new call goes first; a request held meanwhile follows it.
        run(Request{true, *again});
    } else {
        runHeld();
    }
}

void VoiceCallRequests::onHangUpFailed() {
    if (state_ != State::HangingUp) return;
    // The call goes on as it was, and nothing places it again later by itself.
    state_ = State::InCall;
    afterHangUp_.reset();
    if (auto m = userSession_->voiceStreamManager()) {
        if (!userSession_->pushToTalk()) m->unmuteMic();
    }
    runHeld();
}

void VoiceCallRequests::watchStreams(const std::shared_ptr<VoiceStreamManager>& m) {
    std::weak_ptr<IUserSession> weakSession = userSession_;
    VoiceStreamManager* raw = m.get();
    auto session = [weakSession] { return weakSession.lock(); };
    // Each direction's start reports once; every loss after it sets its flag off.
    m->successConnectedIn().add([session] {
        if (auto s = session()) s->setAudioEnabled(true);
    });
    m->unsuccessConnectedIn().add([this, session, raw] {
        auto s = session();
        if (!s) return;
        s->setAudioEnabled(false);
        // No conference audio: the call is left, unless these streams are no longer the call's.
        if (s->voiceStreamManager().get() == raw) disable();
    });
    m->disconnectedIn().add([session] {
        if (auto s = session()) s->setAudioEnabled(false);
    });
    m->successConnectedOut().add([session] {
        auto s = session();
        if (!s) return;
        if (s->pushToTalk()) s->pushToTalkSignal().dispatch();
        s->setMicEnabled(true);
    });
    m->unsuccessConnectedOut().add([session] {
        if (auto s = session()) s->setMicEnabled(false);
    });
    m->disconnectedOut().add([session] {
        if (auto s = session()) s->setMicEnabled(false);
    });
}

void VoiceCallRequests::closeStreams() {
    if (auto m = userSession_->voiceStreamManager()) {
        userSession_->setVoiceStreamManager(nullptr);
        m->close();
    }
}
