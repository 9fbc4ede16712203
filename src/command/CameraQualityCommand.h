#pragma once
// Applies another profile to the shared camera: its capture mode and quality take effect at
// once, and the stream goes on under the name it started with.

#include "command/CameraQualitySignal.h"
#include "core/connection/IVideoConnection.h"
#include "model/IUserSession.h"
#include "qv/di/CommandMap.h"

class CameraQualityCommand : public qv::di::Command<CameraQualityCommand> {
public:
    void inject(qv::di::Injector& in) { userSession_ = in.get<IUserSession>(); }
    void execute(const std::shared_ptr<VideoProfile>& profile) {
        if (!userSession_ || !profile) return;
        if (auto connection = userSession_->videoConnection()) connection->selectCameraQuality(profile);
    }

private:
    std::shared_ptr<IUserSession> userSession_;
};
