#pragma once

#include "view/navigation/pages/disconnect/IDisconnectPageView.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class DisconnectPageViewMediator : public qv::di::Mediator<IDisconnectPageView> {
public:
    void destroy() override { }
};
