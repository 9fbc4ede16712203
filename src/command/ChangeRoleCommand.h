#pragma once

#include "command/ChangeRoleSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class ChangeRoleCommand : public qv::di::Command<ChangeRoleCommand> {
public:
    void execute(const ChangeRoleOptions&) {}
};
