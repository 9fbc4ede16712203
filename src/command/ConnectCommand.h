#pragma once

#include "command/ConnectSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class ConnectCommand : public qv::di::Command<ConnectCommand> {
public:
    void execute(const QString&) {}
};
