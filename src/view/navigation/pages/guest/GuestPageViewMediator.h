#pragma once

#include <memory>

#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/guest/IGuestPageView.h"

// The guest's wait: full screen, and an exit that quits at once where the device lets an
// application quit itself.
class GuestPageViewMediator : public qv::di::Mediator<IGuestPageView> {
public:
    void inject(qv::di::Injector& in) {
        main = in.get<IMain>();
        runtime = in.get<IRuntime>();
    }
    void initialize() override {
        if (runtime->runtimeVersion().contains(QStringLiteral("IOS")))
            view->exitButton().setVisibility(false);
        else
            view->exitButton().clickSignal().add(this, &GuestPageViewMediator::onExit);
        main->pageName().setText(QString());
        main->topActionBar().setVisible(false);
        main->bottomMenu().setVisible(false);
    }
    void destroy() override { view->exitButton().clickSignal().remove(this, &GuestPageViewMediator::onExit); }

private:
    void onExit() { runtime->quit(); }

    std::shared_ptr<IMain> main;
    std::shared_ptr<IRuntime> runtime;
};
