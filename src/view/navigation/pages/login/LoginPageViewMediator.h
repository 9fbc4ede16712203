#pragma once

#include "view/navigation/pages/login/ILoginPageView.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class LoginPageViewMediator : public qv::di::Mediator<ILoginPageView> {
public:
    void destroy() override { view->dispose(); }
};
