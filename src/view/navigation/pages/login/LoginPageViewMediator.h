#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/login/ILoginPageView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class LoginPageViewMediator : public qv::di::Mediator<ILoginPageView> {
public:
    void destroy() override { view->dispose(); }
};
