#pragma once

#include "view/ui/mic/IMicButton.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class MicButtonMediator : public qv::di::Mediator<IMicButton> {
public:
    void destroy() override { view->dispose(); }
};
