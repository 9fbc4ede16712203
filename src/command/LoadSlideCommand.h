#pragma once

#include "command/LoadSlideSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class LoadSlideCommand : public qv::di::Command<LoadSlideCommand> {
public:
    void execute(const std::shared_ptr<Slide>&, const QString&) {}
};
