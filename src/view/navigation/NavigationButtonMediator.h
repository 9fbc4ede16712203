#pragma once

#include "view/navigation/INavigationButton.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class NavigationButtonMediator : public qv::di::Mediator<INavigationButton> {
public:
    void destroy() override { view->dispose(); }
};
