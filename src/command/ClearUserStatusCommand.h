#pragma once

#include "command/ClearUserStatusSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class ClearUserStatusCommand : public qv::di::Command<ClearUserStatusCommand> {
public:
    void execute(const QString&) {}
};
