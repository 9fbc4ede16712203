#pragma once

#include <memory>

#include "command/ShareCameraSignal.h"
#include "core/connection/IVideoConnection.h"
#include "core/runtime/CameraPosition.h"
#include "core/runtime/IRuntime.h"
#include "model/IUserSession.h"
#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/ui/swapcamera/ISwapCameraButton.h"

// On a device with more than one camera: shows the swap button while the local user shares a
// camera, and switches between the front and the back camera. Elsewhere the button is out of
// the layout and never reacts.
class SwapCameraMediator : public qv::di::Mediator<ISwapCameraButton> {
public:
    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        runtime = in.get<IRuntime>();
        shareCameraSignal = in.get<ShareCameraSignal>();
    }
    void initialize() override {
        if (runtime->cameraCount() <= 1) {
            view->setIncludeInLayout(false);
            return;
        }
        users = userSession->userList();
        view->setVisibility(hasStream());
        view->clickSignal().add(this, &SwapCameraMediator::onClick);
        users->userChangeSignal().add(this, &SwapCameraMediator::onUserChange);
    }
    void destroy() override {
        view->clickSignal().remove(this, &SwapCameraMediator::onClick);
        if (users) users->userChangeSignal().remove(this, &SwapCameraMediator::onUserChange);
        view->dispose();
    }

private:
    bool hasStream() const {
        const UserPtr& me = users->me();
        return me && me->hasStream();
    }
    void onClick() {
        const auto video = userSession->videoConnection();
        if (!video) return;  // no join has made a video link yet
        const QString position = video->cameraPosition();
        if (position == CameraPosition::FRONT)
            shareCameraSignal->dispatch(hasStream(), CameraPosition::BACK);
        else if (position == CameraPosition::BACK)
            shareCameraSignal->dispatch(hasStream(), CameraPosition::FRONT);
    }
    void onUserChange(const UserPtr& user, int code) {
        if (user && user->me() && code == UserList::HAS_STREAM) view->setVisibility(user->hasStream());
    }

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IRuntime> runtime;
    std::shared_ptr<UserList> users;
    std::shared_ptr<ShareCameraSignal> shareCameraSignal;
};
