#pragma once

#include <memory>

#include "command/DisconnectEnum.h"
#include "core/connection/DisconnectUserSignal.h"
#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/exit/IExitPageView.h"

// Confirms leaving (log out, close every link, quit) or returns to the page below with the bars
// as they were.
class ExitPageViewMediator : public qv::di::Mediator<IExitPageView> {
public:
    void inject(qv::di::Injector& in) {
        main = in.get<IMain>();
        runtime = in.get<IRuntime>();
        userSession = in.get<IUserSession>();
        userUISession = in.get<IUserUISession>();
        disconnectUserSignal = in.get<DisconnectUserSignal>();
    }
    void initialize() override {
        view->yesButton().clickSignal().add(this, &ExitPageViewMediator::onConfirm);
        view->noButton().clickSignal().add(this, &ExitPageViewMediator::onReturn);
        main->pageName().setText(QString());
        topBarWasVisible = main->topActionBar().visible();
        bottomMenuWasVisible = main->bottomMenu().visible();
        main->topActionBar().setVisible(false);
        main->bottomMenu().setVisible(false);
    }
    void destroy() override {
        view->yesButton().clickSignal().remove(this, &ExitPageViewMediator::onConfirm);
        view->noButton().clickSignal().remove(this, &ExitPageViewMediator::onReturn);
    }

private:
    void onConfirm() {
        userSession->logoutSignal().dispatch();
        disconnectUserSignal->dispatch(DisconnectEnum::CONNECTION_STATUS_USER_LOGGED_OUT);
        runtime->quit();
    }
    void onReturn() {
        main->topActionBar().setVisible(topBarWasVisible);
        main->bottomMenu().setVisible(bottomMenuWasVisible);
        userUISession->popPage();
    }

    std::shared_ptr<IMain> main;
    std::shared_ptr<IRuntime> runtime;
    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<DisconnectUserSignal> disconnectUserSignal;
    bool topBarWasVisible = false;
    bool bottomMenuWasVisible = false;
};
