#pragma once

#include "view/ui/loading/ILoadingScreen.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class LoadingScreenMediator : public qv::di::Mediator<ILoadingScreen> {
public:
    void destroy() override { view->dispose(); }
};
