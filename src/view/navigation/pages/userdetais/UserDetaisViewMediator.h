#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/userdetais/IUserDetaisView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class UserDetaisViewMediator : public qv::di::Mediator<IUserDetaisView> {
public:
    void destroy() override { view->dispose(); }
};
