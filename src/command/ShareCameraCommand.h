#pragma once

#include "command/ShareCameraSignal.h"
#include "qv/di/CommandMap.h"

// Placeholder: runs and does nothing yet; the feature that owns this command replaces it.
class ShareCameraCommand : public qv::di::Command<ShareCameraCommand> {
public:
    void execute(const bool&, const QString&) {}
};
