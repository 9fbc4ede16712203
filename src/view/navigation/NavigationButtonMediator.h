#pragma once

#include <memory>

#include "command/NavigateToSignal.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/INavigationButton.h"

// Sends a click of its button, with the button's target, details and transition as they are at
// that moment, to the page stack.
class NavigationButtonMediator : public qv::di::Mediator<INavigationButton> {
public:
    void inject(qv::di::Injector& in) { navigateToSignal = in.get<NavigateToSignal>(); }
    void initialize() override { view->navigationSignal().add(this, &NavigationButtonMediator::onNavigation); }
    void destroy() override {
        view->dispose();
        view->navigationSignal().remove(this, &NavigationButtonMediator::onNavigation);
    }

private:
    void onNavigation() {
        const QStringList targets = view->navigateTo();
        navigateToSignal->dispatch(targets.isEmpty() ? QString() : targets.first(), PageDetails(view->pageDetails()),
                                   view->transitionAnimation());
    }

    std::shared_ptr<NavigateToSignal> navigateToSignal;
};
