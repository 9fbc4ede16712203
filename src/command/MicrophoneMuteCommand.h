#pragma once

#include "command/MicrophoneMuteSignal.h"
#include "core/services/IUsersService.h"
#include "model/User.h"
#include "qv/di/CommandMap.h"

// Toggles a user's mute in the voice conference on the server. No local flag changes: the
// user's `muted` follows the server's voice-user-muted message.
class MicrophoneMuteCommand : public qv::di::Command<MicrophoneMuteCommand> {
public:
    void inject(qv::di::Injector& in) { usersService_ = in.get<IUsersService>(); }
    void execute(const std::shared_ptr<User>& user) {
        if (!user || !usersService_) return;
        if (user->muted())
            usersService_->unmute(user);
        else
            usersService_->mute(user);
    }

private:
    std::shared_ptr<IUsersService> usersService_;
};
