#pragma once

#include <QList>
#include <memory>

#include "core/camera/ICameraDevices.h"
#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/camerasettings/ICameraSettingsView.h"

class IUserSession;
class IUserUISession;
class IConferenceParameters;
class ISaveData;
class IMain;
class IResourceManager;
class IVideoConnection;
class ShareCameraSignal;
class CameraQualitySignal;
class LockSettings;
class VideoProfile;

// The camera settings page: starts and stops the camera, swaps front and back, turns the
// published picture (Zelto servers), chooses the profile, and previews the camera as it will be
// published. All camera state stays in the video link and the store.
class CameraSettingsViewMediator : public qv::di::Mediator<ICameraSettingsView> {
public:
    void inject(qv::di::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void displayCameraProfiles();
    void selectCurrentProfile();
    void onShareCameraClick();
    void mouseClickHandler();
    void onRotateCameraClick();
    void onCameraQualitySelected(int index);
    void userChangeHandler(const UserPtr& user, int code);
    void disableCamHandler(bool applies);
    void stageOrientationChangingHandler();
    void displayPreviewCamera();
    void onPermission(CameraPermission p);
    void onPermissionGranted();

    bool streaming() const;
    bool cameraLockApplies() const;
    bool hasDefaultCamera() const;
    void setStartLabel(bool streams);
    QString text(const char* key) const;

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IConferenceParameters> conferenceParameters;
    std::shared_ptr<ISaveData> saveData;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IResourceManager> resources;
    std::shared_ptr<ICameraDevices> cameras;
    std::shared_ptr<ShareCameraSignal> shareCameraSignal;
    std::shared_ptr<CameraQualitySignal> cameraQualitySignal;
    std::shared_ptr<IVideoConnection> video;
    std::shared_ptr<UserList> users;
    std::shared_ptr<LockSettings> locks;
    QList<std::shared_ptr<VideoProfile>> dataProvider;
    bool swapWired = false;
    bool awaitingPermission = false;
};
