/*
 * Drives the camera settings page. Taps and list choices change the video link or go out as
 * signals, the outcome is saved to the store, and displayPreviewCamera() then shows the picture
 * again from what the link reports. The preview runs in two stages, first the permission to use
 * the camera and then the sizing in onPermissionGranted(). inject() has to run before
 * initialize(), and destroy() undoes the subscriptions. Several handlers can end the page from
 * within, so they check the view or hold on to what they need before going on.
 */
#include "view/navigation/pages/camerasettings/CameraSettingsViewMediator.h"

#include "core/ISaveData.h"
#include "core/VideoProfile.h"
#include "core/VideoProfileManager.h"
#include "core/connection/IVideoConnection.h"
#include "core/connection/ShareCameraSignal.h"
#include "core/resources/IResourceManager.h"
#include "core/runtime/CameraPosition.h"
#include "core/shell/IMain.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/LockSettings.h"
#include "view/navigation/pages/PagesENUM.h"

#include "command/CameraQualitySignal.h"

// Only fetches the collaborators. The user list, the lock settings and the video link belong to
// the session and are read in initialize().
void CameraSettingsViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    conferenceParameters = in.get<IConferenceParameters>();
    saveData = in.get<ISaveData>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
    cameras = in.get<ICameraDevices>();
    shareCameraSignal = in.get<ShareCameraSignal>();
    cameraQualitySignal = in.get<CameraQualitySignal>();
}

QString CameraSettingsViewMediator::text(const char* key) const {
    return resources->getString(QStringLiteral("resources"), QString::fromLatin1(key));
}

// Counts as not streaming while the user list or the own user is still absent.
bool CameraSettingsViewMediator::streaming() const {
    auto me = users ? users->me() : nullptr;
    return me && me->hasStream();
}

// The lock binds only a user who is marked locked and is neither presenter nor moderator. A locked
// viewer loses the start button when cameras are disabled; the same user as presenter keeps it.
bool CameraSettingsViewMediator::cameraLockApplies() const {
    auto me = users ? users->me() : nullptr;
    return locks && locks->disableCam() && me && me->locked() && !me->presenter() &&
           me->role() != QLatin1String("MODERATOR");
}

bool CameraSettingsViewMediator::hasDefaultCamera() const { return cameras && cameras->defaultCamera() != nullptr; }

void CameraSettingsViewMediator::setStartLabel(bool streams) {
    view->startCameraButton().setText(text(streams ? "profile.settings.camera.on" : "profile.settings.camera.off"));
}

void CameraSettingsViewMediator::initialize() {
    // These three come first because the steps below depend on them: streaming() reads users,
    // cameraLockApplies() reads locks as well, and selectCurrentProfile() reads video.
    users = userSession->userList();
    locks = userSession->lockSettings();
    video = userSession->videoConnection();

    view->setCurrentState(conferenceParameters->serverIsZelto() ? QStringLiteral("zelto") : QStringLiteral("qva"));
    displayCameraProfiles();
    users->userChangeSignal().add(this, &CameraSettingsViewMediator::userChangeHandler);

    if (!hasDefaultCamera())
        view->startCameraButton().setText(text("profile.settings.camera.unavailable"));
    else
        setStartLabel(streaming());
    // Two separate reasons can disable the button: no default camera, or a lock that applies to
    // this user.
    view->startCameraButton().setEnabled(hasDefaultCamera() && !cameraLockApplies());

    // With one camera or none there is nothing to swap to, so the button stays disabled and its
    // click isn't connected. swapWired records which way this went for destroy().
    if (cameras->count() <= 1) {
        view->swapCameraButton().setEnabled(false);
    } else {
        view->swapCameraButton().setEnabled(!streaming());
        view->swapCameraButton().clickSignal().add(this, &CameraSettingsViewMediator::mouseClickHandler);
        swapWired = true;
    }

    if (locks) locks->disableCamSignal().add(this, &CameraSettingsViewMediator::disableCamHandler);
    // The profile and the rotation can be chosen only before the stream starts;
    // onShareCameraClick() switches both controls with each start and stop.
    view->cameraProfilesList().setEnabled(!streaming());
    view->rotateCameraButton().setEnabled(!streaming());

    main->stageResizeSignal().add(this, &CameraSettingsViewMediator::stageOrientationChangingHandler);
    view->startCameraButton().clickSignal().add(this, &CameraSettingsViewMediator::onShareCameraClick);
    view->rotateCameraButton().clickSignal().add(this, &CameraSettingsViewMediator::onRotateCameraClick);
    view->cameraProfilesList().selectionChangeSignal().add(this, &CameraSettingsViewMediator::onCameraQualitySelected);
    view->scrollerResizedSignal().add(this, &CameraSettingsViewMediator::displayPreviewCamera);

    main->pageName().setText(text("cameraSettings.title"));
    // Shows a first preview without waiting for a resize. If the scroller still has no size, the
    // box comes out empty, and the resize signal connected above brings the real one.
    displayPreviewCamera();
}

void CameraSettingsViewMediator::destroy() {
    if (locks) locks->disableCamSignal().remove(this, &CameraSettingsViewMediator::disableCamHandler);
    users->userChangeSignal().remove(this, &CameraSettingsViewMediator::userChangeHandler);
    main->stageResizeSignal().remove(this, &CameraSettingsViewMediator::stageOrientationChangingHandler);
    // Removed without asking awaitingPermission, since the page may close while the permission is
    // still unanswered.
    if (cameras) cameras->permissionChanged().remove(this, &CameraSettingsViewMediator::onPermission);
    view->startCameraButton().clickSignal().remove(this, &CameraSettingsViewMediator::onShareCameraClick);
    if (swapWired) view->swapCameraButton().clickSignal().remove(this, &CameraSettingsViewMediator::mouseClickHandler);
    view->rotateCameraButton().clickSignal().remove(this, &CameraSettingsViewMediator::onRotateCameraClick);
    view->cameraProfilesList().selectionChangeSignal().remove(this,
                                                              &CameraSettingsViewMediator::onCameraQualitySelected);
    view->scrollerResizedSignal().remove(this, &CameraSettingsViewMediator::displayPreviewCamera);
    view->dispose();
    // A null view marks the page as ended. onShareCameraClick(), mouseClickHandler() and
    // onPermission() test it before they touch the view.
    view = nullptr;
    // Leaving the page in any way ends the automatic start, so the flag doesn't carry over to a
    // later visit.
    userSession->setVideoAutoStart(false);
}

// The list's rows and dataProvider share one order, which lets onCameraQualitySelected() use a row
// number as an index. Without a profile manager the list holds the single fallback profile.
void CameraSettingsViewMediator::displayCameraProfiles() {
    auto manager = userSession->videoProfileManager();
    dataProvider = manager ? manager->profiles() : QList<std::shared_ptr<VideoProfile>>{VideoProfile::makeFallback()};
    QStringList names;
    for (const auto& p : dataProvider) names << p->name();
    view->cameraProfilesList().setNames(names);
    selectCurrentProfile();
}

// Matches by identity or by id, so an equal profile held in another object is still found. No
// match gives -1, which clears the selection. setSelectedIndex() raises no choice event, so this
// doesn't lead back into onCameraQualitySelected().
void CameraSettingsViewMediator::selectCurrentProfile() {
    auto selected = video ? video->selectedCameraQuality() : nullptr;
    int index = -1;
    for (int i = 0; selected && i < dataProvider.size(); ++i)
        if (dataProvider[i] == selected || dataProvider[i]->id() == selected->id()) {
            index = i;
            break;
        }
    view->cameraProfilesList().setSelectedIndex(index);
}

void CameraSettingsViewMediator::onShareCameraClick() {
    // Read once before the dispatch, which may change the answer. The value is the state before
    // the tap: true means this tap stops the stream, so the controls open again, and false means
    // it starts one, so they close.
    const bool streams = streaming();
    view->rotateCameraButton().setEnabled(streams);
    view->cameraProfilesList().setEnabled(streams);
    selectCurrentProfile();
    shareCameraSignal->dispatch(!streams, video ? video->cameraPosition() : QString());
    // The dispatch may have ended the page (a lock, a join ending): nothing more to do then.
    if (!view) return;
    displayPreviewCamera();
    // When the page was opened for an automatic start, the first tap completes its purpose and the
    // page closes. The flag is cleared before the pop, and the local copy keeps the session object
    // alive even if the pop destroys this mediator.
    if (userSession->videoAutoStart() && !userSession->skipCamSettingsCheck()) {
        userSession->setVideoAutoStart(false);
        const auto ui = userUISession;
        ui->popPage();
    }
}

// Without a stream only the chosen position changes. With one, the running camera is stopped at
// its old position before the other is started, so a swap from front to back sends a stop for
// FRONT and then a start for BACK.
void CameraSettingsViewMediator::mouseClickHandler() {
    if (!video) return;
    const QString position = video->cameraPosition();
    if (!streaming()) {
        video->setCameraPosition(position == CameraPosition::FRONT ? CameraPosition::BACK : CameraPosition::FRONT);
    } else if (position == CameraPosition::FRONT) {
        shareCameraSignal->dispatch(false, CameraPosition::FRONT);
        shareCameraSignal->dispatch(true, CameraPosition::BACK);
    } else {
        shareCameraSignal->dispatch(false, CameraPosition::BACK);
        shareCameraSignal->dispatch(true, CameraPosition::FRONT);
    }
    saveData->save(ISaveData::CAMERA_POSITION, video->cameraPosition());
    // The two dispatches above may have ended the page, in which case there is no preview left to
    // show.
    if (view) displayPreviewCamera();
}

void CameraSettingsViewMediator::onRotateCameraClick() {
    if (!video) return;
    // Quarter turns that wrap: 0, 90, 180, 270, and then 270 + 90 = 360 becomes 0.
    int r = video->selectedCameraRotation() + 90;
    if (r >= 360) r = 0;
    video->setSelectedCameraRotation(r);
    saveData->save(ISaveData::CAMERA_ROTATION, r);
    displayPreviewCamera();
}

void CameraSettingsViewMediator::onCameraQualitySelected(int index) {
    if (index < 0 || index >= dataProvider.size() || !video) return;
    const auto profile = dataProvider[index];
    // A running stream gets the new profile through the signal; otherwise it is only noted in the
    // link for the next start.
    if (streaming())
        cameraQualitySignal->dispatch(profile);
    else
        video->setSelectedCameraQuality(profile);
    // Saves the profile the link now reports, which need not be the tapped one.
    if (auto selected = video->selectedCameraQuality()) saveData->save(ISaveData::CAMERA_QUALITY, selected->id());
    displayPreviewCamera();
}

// Reacts only to stream changes of the own user, recognised by the user's own mark or by being the
// list's own entry. The label follows this event and not the tap, so it shows what actually
// happened to the stream.
void CameraSettingsViewMediator::userChangeHandler(const UserPtr& user, int code) {
    if (code != UserList::HAS_STREAM || !user || !(user->me() || user == users->me())) return;
    setStartLabel(user->hasStream());
    if (cameras->count() > 1) view->swapCameraButton().setEnabled(true);
}

// Lifting the lock must not enable a button that has no camera behind it, hence the second test.
void CameraSettingsViewMediator::disableCamHandler(bool applies) {
    if (applies)
        view->startCameraButton().setEnabled(false);
    else if (hasDefaultCamera())
        view->startCameraButton().setEnabled(true);
}

void CameraSettingsViewMediator::stageOrientationChangingHandler() {
    // The pops end this page, and this mediator with it.
    const auto ui = userUISession;
    if (main->isTabletLandscape()) {
        ui->popPage();
        // In landscape the camera page becomes a pane of the split settings page, so a profile
        // page left on top is popped too before the split page is pushed.
        if (ui->currentPage() == PagesENUM::PROFILE) ui->popPage();
        ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(PagesENUM::CAMERASETTINGS));
    } else {
        ui->popPage();
        ui->pushPage(PagesENUM::CAMERASETTINGS);
    }
}

// Does nothing where cameras aren't supported, and goes straight to the preview when permission is
// already there. Otherwise it subscribes before asking, so that an answer given during the request
// itself is heard.
void CameraSettingsViewMediator::displayPreviewCamera() {
    if (!cameras->isSupported()) return;
    if (cameras->permission() == CameraPermission::Granted) {
        onPermissionGranted();
        return;
    }
    // Resizes and taps can lead here repeatedly while permission is open; the flag keeps the
    // handler from being added twice.
    if (!awaitingPermission) {
        awaitingPermission = true;
        cameras->permissionChanged().add(this, &CameraSettingsViewMediator::onPermission);
    }
    cameras->requestPermission();
}

// Any answer other than Granted leaves the handler connected, so a later grant still starts the
// preview. A grant disconnects it first and then shows the picture.
void CameraSettingsViewMediator::onPermission(CameraPermission p) {
    if (p != CameraPermission::Granted || !view) return;
    cameras->permissionChanged().remove(this, &CameraSettingsViewMediator::onPermission);
    awaitingPermission = false;
    onPermissionGranted();
}

void CameraSettingsViewMediator::onPermissionGranted() {
    auto profile = video ? video->selectedCameraQuality() : nullptr;
    // Before the join is confirmed no profile is chosen, and there is nothing to size by.
    if (!profile) return;
    auto camera = cameras->cameraAt(video->cameraPosition());
    if (!camera) {
        view->noVideoMessage().setVisibility(true);
        return;
    }
    // Example: a 600 x 800 scroller, a 640 x 480 profile and rotation 90. 600/640 is smaller than
    // 800/480, so the width decides: the box is 600 x 450 and the surface 450 x 600.
    const QSizeF scroller = view->scrollerSize();
    const int rotation = video->selectedCameraRotation();
    const auto g =
        CameraPreviewGeometry::fit(scroller.width(), scroller.height(), profile->width(), profile->height(), rotation);
    const bool sideways = rotation == 90 || rotation == 270;
    // A quarter turn exchanges the camera's sides as well: the 640 x 480 profile asks the camera
    // for 480 x 640, which becomes 640 x 480 again once turned.
    camera->setMode(sideways ? profile->height() : profile->width(), sideways ? profile->width() : profile->height(),
                    profile->modeFps());
    view->showPreview(camera, g);
    // The box sits at the top of the preview area, so its height is also where the controls begin;
    // 450 in the example above.
    view->setSettingsTop(g.boxHeight);
}
