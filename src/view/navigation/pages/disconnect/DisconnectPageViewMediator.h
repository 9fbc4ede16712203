/*
 * Sets up the disconnect page from the code passed along with the page, then waits for one of two
 * clicks. Exit announces the logout and quits the application; reconnect swaps this page for the
 * login page. Handlers added on start are removed in destroy, so a click no longer reaches the
 * mediator after that.
 */
#pragma once

#include <memory>

#include "command/DisconnectType.h"
#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/disconnect/IDisconnectPageView.h"

// Shows the state of the disconnect code it was pushed with; reconnects through a new login
// page, or logs out and quits.
class DisconnectPageViewMediator : public qv::di::Mediator<IDisconnectPageView> {
public:
    void inject(qv::di::Injector& in) {
        main = in.get<IMain>();
        runtime = in.get<IRuntime>();
        userSession = in.get<IUserSession>();
        userUISession = in.get<IUserUISession>();
    }
    void initialize() override {
        // Where the version text contains "IOS" the button is hidden and gets no handler, so
        // onExit cannot run from it.
        if (runtime->runtimeVersion().contains(QStringLiteral("IOS")))
            view->exitButton().setVisibility(false);
        else
            view->exitButton().clickSignal().add(this, &DisconnectPageViewMediator::onExit);
        view->reconnectButton().clickSignal().add(this, &DisconnectPageViewMediator::onReconnect);
        const PageDetails details = userUISession->currentPageDetails();
        // Null when the page was pushed without an int; the view then keeps the state it was built
        // with.
        if (const int* code = details.as<int>()) {
            const QString state = DisconnectType::forCode(*code);
            // An empty name means there is no state for the code, and setting it would replace the
            // view's default.
            if (!state.isEmpty()) view->setCurrentState(state);
        }
        main->pageName().setText(QString());
        main->topActionBar().setVisible(false);
        main->bottomMenu().setVisible(false);
    }
    void destroy() override {
        view->exitButton().clickSignal().remove(this, &DisconnectPageViewMediator::onExit);
        view->reconnectButton().clickSignal().remove(this, &DisconnectPageViewMediator::onReconnect);
    }

private:
    void onExit() {
        // Dispatched before quitting, so that its listeners are told while the application still
        // runs.
        userSession->logoutSignal().dispatch();
        runtime->quit();
    }
    void onReconnect() {
        userUISession->popPage();
        // The shell is hidden before the login page is pushed.
        main->mainshell().setVisible(false);
        userUISession->pushPage(PagesENUM::LOGIN);
    }

    std::shared_ptr<IMain> main;
    std::shared_ptr<IRuntime> runtime;
    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
};
