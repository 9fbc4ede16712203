#pragma once

#include <QTimer>
#include <memory>

#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/audiosettings/IAudioSettingsView.h"

class IUserSession;
class IUserUISession;
class ISaveData;
class IMain;
class IResourceManager;
class ShareMicrophoneSignal;
namespace qv::audio {
class IAudioDevices;
}

// The audio switches send each change at once as a microphone request; the slider stores the
// gain and sets it on the call's microphone; the meter follows the microphone's activity.
class AudioSettingsViewMediator : public qv::di::Mediator<IAudioSettingsView> {
public:
    static constexpr int kPollMs = 100;

    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

    // One poll of the meter, as the timer runs it.
    void pollActivity();

private:
    bool micLockApplies() const;
    void showVoiceState();
    void sendRequest();
    void onAudioChanged();
    void onMicChanged();
    void onPushToTalkChanged();
    void onGainChanged();
    void onContinue();
    void onStageResize();
    void onDisableMic(bool applies);
    void onUserChange(const UserPtr& user, int code);
    void onMicEnabled(bool value);
    void onAudioEnabled(bool value);

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<ISaveData> saveData;
    std::shared_ptr<ShareMicrophoneSignal> shareMicrophoneSignal;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;
    std::shared_ptr<qv::audio::IAudioDevices> devices;
    std::shared_ptr<UserList> users;
    std::unique_ptr<QTimer> poll;
    bool resizeListened = false;
};
