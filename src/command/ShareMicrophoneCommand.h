#pragma once

#include "core/connection/ShareMicrophoneSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class ShareMicrophoneCommand : public qv::di::Command<ShareMicrophoneCommand> {
public:
    void execute(const ShareMicrophoneOptions&) {}
};
