/*
 * Keeps the audio switches, the gain slider and the activity meter in step with the session. The
 * user's actions arrive through the parts' change signals; a change of the audio or microphone
 * switch first adjusts the switches that depend on it and then goes out through sendRequest.
 * Session signals set the switches directly, which raises no change signal and so sends no request
 * back. inject must run before initialize, and destroy undoes the listeners and the timer.
 */
#include "view/navigation/pages/audiosettings/AudioSettingsViewMediator.h"

#include <cmath>

#include "core/ISaveData.h"
#include "core/connection/ShareMicrophoneSignal.h"
#include "core/connection/VoiceStreamManager.h"
#include "core/resources/IResourceManager.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "qv/audio/AudioDevices.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {
const QString BUNDLE = QStringLiteral("resources");
}

void AudioSettingsViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    saveData = in.get<ISaveData>();
    shareMicrophoneSignal = in.get<ShareMicrophoneSignal>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
    devices = in.get<qv::audio::IAudioDevices>();
}

void AudioSettingsViewMediator::initialize() {
    users = userSession->userList();
    users->userChangeSignal().add(this, &AudioSettingsViewMediator::onUserChange);
    userSession->micEnabledSignal().add(this, &AudioSettingsViewMediator::onMicEnabled);
    userSession->audioEnabledSignal().add(this, &AudioSettingsViewMediator::onAudioEnabled);
    main->pageName().setText(resources->getString(BUNDLE, QStringLiteral("audioSettings.title")));
    view->continueBtn().clickSignal().add(this, &AudioSettingsViewMediator::onContinue);
    view->enableAudio().changeSignal().add(this, &AudioSettingsViewMediator::onAudioChanged);
    view->enableMic().changeSignal().add(this, &AudioSettingsViewMediator::onMicChanged);
    view->enablePushToTalk().changeSignal().add(this, &AudioSettingsViewMediator::onPushToTalkChanged);
    // During the join's audio check the page stays where it is when the tablet turns.
    const bool autoJoin = userSession->phoneAutoJoin();
    if (!autoJoin) {
        main->stageResizeSignal().add(this, &AudioSettingsViewMediator::onStageResize);
        resizeListened = true;
    }
    view->gainSlider().changeSignal().add(this, &AudioSettingsViewMediator::onGainChanged);
    userSession->lockSettings()->disableMicSignal().add(this, &AudioSettingsViewMediator::onDisableMic);

    auto& mic = view->enableMic();
    if (micLockApplies()) {
        mic.setEnabled(false);
        mic.setOn(false);
    } else {
        mic.setEnabled(true);
    }
    // The own user must already be in the list, as me is used without a check.
    const auto me = users->me();
    view->enableAudio().setOn(me->voiceJoined() || me->listenOnly());
    mic.setOn(me->voiceJoined());
    view->enablePushToTalk().setEnabled(me->voiceJoined());
    view->enablePushToTalk().setOn(userSession->pushToTalk() || autoJoin);
    main->backBtn().setVisibility(true);
    main->profileBtn().setVisibility(false);

    const QVariant stored = saveData->read(ISaveData::MIC_GAIN);
    bool ok = false;
    const double gain = stored.toDouble(&ok);
    // The gain is stored as ten times the slider's value: 70 puts the slider at 7. A missing,
    // non-numeric or zero value leaves the slider where it is.
    if (stored.isValid() && ok && gain != 0) view->gainSlider().setValue(gain / 10);

    poll = std::make_unique<QTimer>();
    poll->setInterval(kPollMs);
    // The connection has no context object; it is the timer's lifetime, ended in destroy, that
    // keeps the lambda from running on a mediator that is gone.
    QObject::connect(poll.get(), &QTimer::timeout, [this] { pollActivity(); });
    poll->start();
    view->continueBtn().setVisibility(autoJoin);

    // Not one of the page's rules: a device without sound hardware says why nothing moves.
    QString notice;
    // The order matters: both devices missing is tested first, otherwise the microphone's notice
    // would hide that there is no output either.
    if (!devices || (!devices->microphoneSupported() && !devices->hasOutput()))
        notice = QStringLiteral("audioSettings.noDevices");
    else if (!devices->microphoneSupported() || !devices->hasDefaultMicrophone())
        notice = QStringLiteral("audioSettings.noMicrophone");
    else if (!devices->hasOutput())
        notice = QStringLiteral("audioSettings.noSpeaker");
    view->deviceNotice().setText(notice.isEmpty() ? QString() : resources->getString(BUNDLE, notice));
    view->deviceNotice().setVisibility(!notice.isEmpty());
}

void AudioSettingsViewMediator::destroy() {
    users->userChangeSignal().remove(this, &AudioSettingsViewMediator::onUserChange);
    userSession->micEnabledSignal().remove(this, &AudioSettingsViewMediator::onMicEnabled);
    userSession->audioEnabledSignal().remove(this, &AudioSettingsViewMediator::onAudioEnabled);
    userSession->lockSettings()->disableMicSignal().remove(this, &AudioSettingsViewMediator::onDisableMic);
    view->continueBtn().clickSignal().remove(this, &AudioSettingsViewMediator::onContinue);
    view->enableAudio().changeSignal().remove(this, &AudioSettingsViewMediator::onAudioChanged);
    view->enableMic().changeSignal().remove(this, &AudioSettingsViewMediator::onMicChanged);
    view->enablePushToTalk().changeSignal().remove(this, &AudioSettingsViewMediator::onPushToTalkChanged);
    view->gainSlider().changeSignal().remove(this, &AudioSettingsViewMediator::onGainChanged);
    // The flag recorded in initialize decides, because the session's auto-join value may have
    // changed since.
    if (resizeListened) main->stageResizeSignal().remove(this, &AudioSettingsViewMediator::onStageResize);
    // The timer goes before the view pointer is cleared, so no poll is left to run without a view.
    poll.reset();
    // The audio check ends with this page: unless the flag is set again, the next opening hides
    // the continue button and follows the tablet's turning.
    userSession->setPhoneAutoJoin(false);
    view->dispose();
    view = nullptr;
}

// The lock binds only a locked user who is neither moderator nor presenter; one exemption is
// enough to keep the switch usable.
bool AudioSettingsViewMediator::micLockApplies() const {
    const auto me = users->me();
    return userSession->lockSettings()->disableMic() && me->role() != QLatin1String("MODERATOR") && !me->presenter() &&
           me->locked();
}

void AudioSettingsViewMediator::showVoiceState() {
    const auto me = users->me();
    view->enableAudio().setOn(me->voiceJoined() || me->listenOnly());
    view->enableMic().setOn(me->voiceJoined());
}

void AudioSettingsViewMediator::sendRequest() {
    const bool audio = view->enableAudio().on();
    const bool mic = view->enableMic().on();
    // Audio and microphone on give {true, false}, audio alone gives {false, true}, and audio off
    // gives {false, false} whatever the microphone switch says.
    const ShareMicrophoneOptions o{mic && audio, !mic && audio};
    const auto me = users->me();
    // The own user's flags are set before the dispatch, so the signal's listeners already read the
    // new state.
    me->setVoiceJoined(o.shareMic);
    me->setListenOnly(o.listenOnly);
    shareMicrophoneSignal->dispatch(o);
}

void AudioSettingsViewMediator::onAudioChanged() {
    // Without audio there is no microphone and no push-to-talk. setOn does not raise the
    // microphone's change signal, so a single request goes out.
    if (!view->enableAudio().on()) {
        view->enableMic().setOn(false);
        view->enablePushToTalk().setEnabled(false);
        userSession->setPushToTalk(false);
    }
    sendRequest();
}

void AudioSettingsViewMediator::onMicChanged() {
    auto& ptt = view->enablePushToTalk();
    // Set first, because the session's value below depends on it. With push-to-talk on, turning
    // the microphone off stores false but leaves the switch on; turning it on again stores true.
    ptt.setEnabled(view->enableMic().on());
    if (view->enableMic().on()) view->enableAudio().setOn(true);
    userSession->setPushToTalk(ptt.on() && ptt.enabled());
    sendRequest();
}

void AudioSettingsViewMediator::onPushToTalkChanged() { userSession->setPushToTalk(view->enablePushToTalk().on()); }

void AudioSettingsViewMediator::onGainChanged() {
    const int gain = int(std::lround(view->gainSlider().value() * 10));
    saveData->save(ISaveData::MIC_GAIN, gain);
    // Without a voice stream the gain is only saved.
    if (auto m = userSession->voiceStreamManager()) m->setMicGain(gain);
}

void AudioSettingsViewMediator::onContinue() { userUISession->popPage(); }

void AudioSettingsViewMediator::onStageResize() {
    if (!main->isTabletLandscape()) return;
    // The local copy keeps the session object alive; after the first pop no member of this
    // mediator may be touched.
    const auto ui = userUISession;  // the pops may end this mediator
    ui->popPage();
    // A profile page beneath goes too, so that it does not stay under the split page.
    if (ui->currentPage() == PagesENUM::PROFILE) ui->popPage();
    ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(PagesENUM::AUDIOSETTINGS));
}

void AudioSettingsViewMediator::onDisableMic(bool applies) {
    auto& mic = view->enableMic();
    if (applies) {
        mic.setEnabled(false);
        mic.setOn(false);
    } else {
        // Lifting the lock only makes the switch usable again; it stays off until something turns
        // it on.
        mic.setEnabled(true);
    }
}

void AudioSettingsViewMediator::onUserChange(const UserPtr& user, int code) {
    // Only a listen-only change of the own user counts; other users and other codes are ignored.
    if (!user || code != UserList::LISTEN_ONLY || user->userID() != users->me()->userID()) return;
    showVoiceState();
}

void AudioSettingsViewMediator::onMicEnabled(bool value) { view->enableMic().setOn(value); }

void AudioSettingsViewMediator::onAudioEnabled(bool value) { view->enableAudio().setOn(value); }

void AudioSettingsViewMediator::pollActivity() {
    const auto m = userSession->voiceStreamManager();
    if (!m || !view) return;
    const double level = m->getMicActivityLevel();
    const double sliderWidth = view->gainSlider().width();
    auto& mask = view->micActivityMask();
    const auto& bar = view->micActivity();
    // The mask covers the silent part of the bar from the right. With a slider width of 200 and a
    // level of 30 it is 140 wide; on a bar at x 10, 200 wide, it starts at 70 and ends at the
    // bar's right edge, 210.
    mask.setWidth(sliderWidth - sliderWidth * level / 100);
    mask.setX(bar.x() + bar.width() - mask.width());
}
