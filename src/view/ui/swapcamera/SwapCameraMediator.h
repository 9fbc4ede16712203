#pragma once

#include "view/ui/swapcamera/ISwapCameraButton.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class SwapCameraMediator : public qv::di::Mediator<ISwapCameraButton> {
public:
    void destroy() override { view->dispose(); }
};
