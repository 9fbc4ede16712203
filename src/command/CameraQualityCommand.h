#pragma once

#include "command/CameraQualitySignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class CameraQualityCommand : public qv::di::Command<CameraQualityCommand> {
public:
    void execute(const std::shared_ptr<VideoProfile>&) {}
};
