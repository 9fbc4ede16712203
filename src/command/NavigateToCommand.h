#pragma once

#include "command/NavigateToSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class NavigateToCommand : public qv::di::Command<NavigateToCommand> {
public:
    void execute(const QString&, const PageDetails&, const int&) {}
};
