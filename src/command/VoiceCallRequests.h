#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/ISaveData.h"
#include "core/connection/IVoiceConnection.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "qv/audio/AudioDevices.h"
#include "qv/di/Injector.h"
#include "qv/signals/Signal.h"

class VoiceStreamManager;

// The local user's voice call on the session's voice link, one request at a time: a request
// that arrives while another waits for the server (the link coming up, a call waiting for its
// join, a hang-up waiting for its reply) is held, and only the last one held runs once the
// server has answered. Every request to take part during a call hangs up and calls again.
class VoiceCallRequests {
public:
    enum class State { Idle, Joining, InCall, HangingUp };

    void inject(qv::di::Injector& in) {
        userSession_ = in.get<IUserSession>();
        conferenceParameters_ = in.get<IConferenceParameters>();
        saveData_ = in.get<ISaveData>();
        devices_ = in.get<qv::audio::IAudioDevices>();
    }
    ~VoiceCallRequests();

    // Take part (listen-only or with the microphone), or leave audio.
    void enable(bool listenOnly);
    void disable();

    State state() const { return state_; }

private:
    struct Request {
        bool enable = false;
        bool listenOnly = false;
    };
    void run(const Request& r);
    void runHeld();
    void follow(const std::shared_ptr<IVoiceConnection>& voice);
    void release();
    void beginHangUp(std::optional<bool> thenEnable);
    void onJoined(const QString& publishName, const QString& playName, const QString& codec);
    void onJoinFailed(const QString& reason);
    void onHungUp();
    void onHangUpFailed();
    void watchStreams(const std::shared_ptr<VoiceStreamManager>& m);
    void closeStreams();

    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<IConferenceParameters> conferenceParameters_;
    std::shared_ptr<ISaveData> saveData_;
    std::shared_ptr<qv::audio::IAudioDevices> devices_;
    // The link the state belongs to; a new join's link starts from Idle.
    std::weak_ptr<IVoiceConnection> voice_;
    IVoiceConnection* followed_ = nullptr;
    State state_ = State::Idle;
    bool joiningListenOnly_ = false;
    std::optional<bool> afterHangUp_;  // enable again with this listen-only flag
    std::optional<Request> held_;
};
