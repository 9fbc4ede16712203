#pragma once

#include "command/VoiceCallRequests.h"
#include "core/connection/ShareMicrophoneSignal.h"
#include "model/IUserSession.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "qv/di/CommandMap.h"

// Joins the voice conference with the microphone or listening only, switches between the two,
// or leaves audio. A microphone request while the microphone lock applies to the local user
// becomes a listen-only call.
class ShareMicrophoneCommand : public qv::di::Command<ShareMicrophoneCommand> {
public:
    void inject(qv::di::Injector& in) {
        userSession_ = in.get<IUserSession>();
        requests_ = in.get<VoiceCallRequests>();
    }
    void execute(const ShareMicrophoneOptions& options) {
        if (!requests_) return;
        if (!options.shareMic && !options.listenOnly) {
            requests_->disable();
            return;
        }
        requests_->enable(options.listenOnly || micLocked());
    }

private:
    bool micLocked() const {
        if (!userSession_ || !userSession_->lockSettings() || !userSession_->lockSettings()->disableMic()) return false;
        const auto me = userSession_->userList() ? userSession_->userList()->me() : nullptr;
        return me && me->locked() && !me->presenter() && me->role() != QLatin1String("MODERATOR");
    }

    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<VoiceCallRequests> requests_;
};
