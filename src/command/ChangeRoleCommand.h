#pragma once

#include "command/ChangeRoleSignal.h"
#include "core/services/IUsersService.h"
#include "qv/di/CommandMap.h"

// Promotes or demotes a participant; the list follows the server's "participantRoleChange".
class ChangeRoleCommand : public qv::di::Command<ChangeRoleCommand> {
public:
    void inject(qv::di::Injector& in) { usersService_ = in.get<IUsersService>(); }
    void execute(const ChangeRoleOptions& options) {
        // Both members must be there; a null text stands for a member that was not given.
        if (!usersService_ || options.userID.isNull() || options.role.isNull()) return;
        usersService_->changeRole(options.userID, options.role);
    }

private:
    std::shared_ptr<IUsersService> usersService_;
};
