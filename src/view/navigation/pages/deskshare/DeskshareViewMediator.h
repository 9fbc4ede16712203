#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/deskshare/IDeskshareView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class DeskshareViewMediator : public qv::di::Mediator<IDeskshareView> {
public:
    void destroy() override {}
};
