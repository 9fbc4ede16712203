#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/status/IStatusView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class StatusViewMediator : public qv::di::Mediator<IStatusView> {
public:
    void destroy() override { view->dispose(); }
};
