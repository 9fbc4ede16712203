#pragma once

#include "command/PresenterSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class PresenterCommand : public qv::di::Command<PresenterCommand> {
public:
    void execute(const std::shared_ptr<User>&, const QString&) {}
};
