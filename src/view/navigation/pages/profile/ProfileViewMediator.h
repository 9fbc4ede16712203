#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/profile/IProfileView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class ProfileViewMediator : public qv::di::Mediator<IProfileView> {
public:
    void destroy() override { view->dispose(); }
};
