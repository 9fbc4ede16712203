#pragma once

#include "command/MicrophoneMuteSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class MicrophoneMuteCommand : public qv::di::Command<MicrophoneMuteCommand> {
public:
    void execute(const std::shared_ptr<User>&) {}
};
