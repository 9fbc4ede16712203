#pragma once

#include "core/services/AuthenticationSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class AuthenticationCommand : public qv::di::Command<AuthenticationCommand> {
public:
    void execute(const QString&) {}
};
