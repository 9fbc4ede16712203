#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/guest/IGuestPageView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class GuestPageViewMediator : public qv::di::Mediator<IGuestPageView> {
public:
    void destroy() override {}
};
