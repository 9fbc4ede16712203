#pragma once

#include "command/JoinMeetingSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class JoinMeetingCommand : public qv::di::Command<JoinMeetingCommand> {
public:
    void execute(const QString&) {}
};
