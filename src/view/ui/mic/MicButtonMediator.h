#pragma once

#include <memory>

#include "command/MicrophoneMuteSignal.h"
#include "model/IUserSession.h"
#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/ui/mic/IMicButton.h"

// Shows the microphone button while the local user is in the voice conference with a working
// microphone, mirrors the user's mute, and mutes or unmutes on a click.
class MicButtonMediator : public qv::di::Mediator<IMicButton> {
public:
    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        microphoneMuteSignal = in.get<MicrophoneMuteSignal>();
    }
    void initialize() override {
        users = userSession->userList();
        view->clickSignal().add(this, &MicButtonMediator::onClick);
        users->userChangeSignal().add(this, &MicButtonMediator::onUserChange);
        userSession->micEnabledSignal().add(this, &MicButtonMediator::onMicEnabled);
        const UserPtr& me = users->me();
        view->setVisibility(me && me->voiceJoined() && userSession->micEnabled());
        view->setMuted(me && me->muted());
    }
    void destroy() override {
        view->clickSignal().remove(this, &MicButtonMediator::onClick);
        users->userChangeSignal().remove(this, &MicButtonMediator::onUserChange);
        userSession->micEnabledSignal().remove(this, &MicButtonMediator::onMicEnabled);
        view->dispose();
    }

private:
    void onClick() { microphoneMuteSignal->dispatch(users->me()); }
    void onUserChange(const UserPtr& user, int code) {
        if (!user || !user->me()) return;
        // Joining or leaving the conference alone decides; the microphone's own changes come
        // through micEnabledSignal.
        if (code == UserList::JOIN_AUDIO)
            view->setVisibility(user->voiceJoined());
        else if (code == UserList::MUTE)
            view->setMuted(user->muted());
    }
    void onMicEnabled(bool enabled) {
        const UserPtr& me = users->me();
        view->setVisibility(me && me->voiceJoined() && enabled);
    }

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<UserList> users;
    std::shared_ptr<MicrophoneMuteSignal> microphoneMuteSignal;
};
