#pragma once

#include "command/LockUserSignal.h"
#include "core/services/IUsersService.h"
#include "qv/di/CommandMap.h"

// Locks (true) or unlocks (false) a participant; the list follows the server's "userLocked".
class LockUserCommand : public qv::di::Command<LockUserCommand> {
public:
    void inject(qv::di::Injector& in) { usersService_ = in.get<IUsersService>(); }
    void execute(const QString& userId, const bool& lock) {
        if (usersService_) usersService_->setUserLock(userId, lock);
    }

private:
    std::shared_ptr<IUsersService> usersService_;
};
