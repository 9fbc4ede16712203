/*
 * The user list decides what is seen: the button is set once at the start and again at each change
 * of the local user. A click changes nothing here directly; it only asks for a stop, and the
 * button hides when the user's stream is reported gone.
 */
#pragma once

#include <memory>

#include "command/ShareCameraSignal.h"
#include "model/IUserSession.h"
#include "model/UserList.h"
#include "qv/di/MediatorMap.h"
#include "view/ui/video/IVideoButton.h"

// Shows the camera button while the local user shares a camera; a click stops the sharing.
class VideoButtonMediator : public qv::di::Mediator<IVideoButton> {
public:
    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        shareCameraSignal = in.get<ShareCameraSignal>();
    }
    void initialize() override {
        users = userSession->userList();
        view->clickSignal().add(this, &VideoButtonMediator::onClick);
        users->userChangeSignal().add(this, &VideoButtonMediator::onUserChange);
        showForMe();
    }
    void destroy() override {
        view->clickSignal().remove(this, &VideoButtonMediator::onClick);
        users->userChangeSignal().remove(this, &VideoButtonMediator::onUserChange);
        view->dispose();
    }

private:
    // False asks for a stop, which makes no use of a position.
    void onClick() { shareCameraSignal->dispatch(false, QString()); }
    // The change code is not looked at, since showForMe() reads the current state anyway and
    // repeating it does no harm.
    void onUserChange(const UserPtr& user, int) {
        if (user && user->me()) showForMe();
    }
    void showForMe() {
        const UserPtr& me = users->me();
        // Without a local user the button stays hidden.
        view->setVisibility(me && me->hasStream());
    }

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<UserList> users;
    std::shared_ptr<ShareCameraSignal> shareCameraSignal;
};
