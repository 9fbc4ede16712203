#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/disconnect/IDisconnectPageView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class DisconnectPageViewMediator : public qv::di::Mediator<IDisconnectPageView> {
public:
    void destroy() override {}
};
