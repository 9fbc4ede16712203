#pragma once

#include "command/MoodSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class MoodCommand : public qv::di::Command<MoodCommand> {
public:
    void execute(const QString&) {}
};
