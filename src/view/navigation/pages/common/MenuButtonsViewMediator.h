#pragma once

#include "view/navigation/pages/common/IMenuButtonsView.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class MenuButtonsViewMediator : public qv::di::Mediator<IMenuButtonsView> {
public:
    void destroy() override { }
};
