#pragma once

#include "command/PresenterSignal.h"
#include "core/services/IUsersService.h"
#include "model/User.h"
#include "qv/di/CommandMap.h"

// Makes a participant presenter, whatever its current flag; the list follows the server's
// "assignPresenterCallback".
class PresenterCommand : public qv::di::Command<PresenterCommand> {
public:
    void inject(qv::di::Injector& in) { usersService_ = in.get<IUsersService>(); }
    void execute(const std::shared_ptr<User>& user, const QString& assignedBy) {
        if (!usersService_ || !user) return;
        usersService_->assignPresenter(user->userID(), user->name(), assignedBy);
    }

private:
    std::shared_ptr<IUsersService> usersService_;
};
