#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/common/IMenuButtonsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class MenuButtonsViewMediator : public qv::di::Mediator<IMenuButtonsView> {
public:
    void destroy() override {}
};
