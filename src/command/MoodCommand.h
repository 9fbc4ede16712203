#pragma once

#include "command/MoodSignal.h"
#include "core/services/IUsersService.h"
#include "qv/di/CommandMap.h"

// Sets the local user's status (the service adds the hand call on servers other than Zelto).
class MoodCommand : public qv::di::Command<MoodCommand> {
public:
    void inject(qv::di::Injector& in) { usersService_ = in.get<IUsersService>(); }
    void execute(const QString& status) {
        if (usersService_) usersService_->changeMood(status);
    }

private:
    std::shared_ptr<IUsersService> usersService_;
};
