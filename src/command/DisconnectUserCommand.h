#pragma once

#include "core/connection/DisconnectUserSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class DisconnectUserCommand : public qv::di::Command<DisconnectUserCommand> {
public:
    void execute(const int&) {}
};
