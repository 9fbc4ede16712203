#pragma once
// Starts (true) or stops (false) the local user's camera. A start chooses the camera at the
// position, announces a new stream name to the conference and publishes it on the video link;
// a stop unshares the local user's stream and ends the publish. The local user's hasStream
// follows only the server's echo.

#include <QString>

#include "command/ShareCameraSignal.h"
#include "core/camera/ICameraDevices.h"
#include "core/services/IUsersService.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "qv/di/CommandMap.h"

class ShareCameraCommand : public qv::di::Command<ShareCameraCommand> {
public:
    void inject(qv::di::Injector& in) {
        userSession_ = in.get<IUserSession>();
        usersService_ = in.get<IUsersService>();
        conferenceParameters_ = in.get<IConferenceParameters>();
        cameras_ = in.get<ICameraDevices>();
        shareCameraSignal_ = in.get<ShareCameraSignal>();
    }
    void execute(const bool& enabled, const QString& position);

    // "<profile id>-<user id>-<milliseconds since 1970>", with "-recorded" when the meeting
    // records and the server is not one of the versions that predate recorded streams.
    static QString streamName(const QString& profileId, const QString& userId, qint64 msSinceEpoch, bool record,
                              const QString& version);

private:
    void start(const QString& position);
    void stop();
    bool cameraLockApplies() const;

    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<IUsersService> usersService_;
    std::shared_ptr<IConferenceParameters> conferenceParameters_;
    std::shared_ptr<ICameraDevices> cameras_;
    std::shared_ptr<ShareCameraSignal> shareCameraSignal_;
};
