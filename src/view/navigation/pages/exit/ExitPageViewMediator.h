#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/exit/IExitPageView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class ExitPageViewMediator : public qv::di::Mediator<IExitPageView> {
public:
    void destroy() override {}
};
