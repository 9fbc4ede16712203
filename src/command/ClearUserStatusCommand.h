#pragma once

#include "command/ClearUserStatusSignal.h"
#include "core/services/IUsersService.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/UserList.h"
#include "qv/di/CommandMap.h"

// Clears a participant's status: on a Zelto server its mood is set to "NO_STATUS"; elsewhere
// its hand is lowered by the local user.
class ClearUserStatusCommand : public qv::di::Command<ClearUserStatusCommand> {
public:
    void inject(qv::di::Injector& in) {
        usersService_ = in.get<IUsersService>();
        userSession_ = in.get<IUserSession>();
        conferenceParameters_ = in.get<IConferenceParameters>();
    }
    void execute(const QString& userId) {
        if (!usersService_ || !conferenceParameters_) return;
        if (conferenceParameters_->serverIsZelto()) {
            usersService_->clearUserStatus(userId);
        } else if (userSession_) {
            usersService_->lowerHand(userId, userSession_->userList()->me()->userID());
        }
    }

private:
    std::shared_ptr<IUsersService> usersService_;
    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<IConferenceParameters> conferenceParameters_;
};
