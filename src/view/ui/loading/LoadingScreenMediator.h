#pragma once

#include <memory>

#include "core/shell/IMain.h"
#include "model/IUserUISession.h"
#include "qv/di/MediatorMap.h"
#include "view/ui/loading/ILoadingScreen.h"

// Covers the screen while a join loads; when loading ends it shows the shell again, which a new
// join hides.
class LoadingScreenMediator : public qv::di::Mediator<ILoadingScreen> {
public:
    void inject(qv::di::Injector& in) {
        userUISession = in.get<IUserUISession>();
        main = in.get<IMain>();
    }
    void initialize() override {
        show(false);
        userUISession->loadingSignal().add(this, &LoadingScreenMediator::onLoading);
    }
    void destroy() override {
        userUISession->loadingSignal().remove(this, &LoadingScreenMediator::onLoading);
        view->dispose();
    }

private:
    void onLoading(bool loading) {
        show(loading);
        if (!loading) main->mainshell().setVisible(true);
    }
    void show(bool v) {
        view->setVisible(v);
        view->setIncludeInLayout(v);
    }

    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IMain> main;
};
