#pragma once

#include "command/LockUserSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class LockUserCommand : public qv::di::Command<LockUserCommand> {
public:
    void execute(const QString&, const bool&) {}
};
