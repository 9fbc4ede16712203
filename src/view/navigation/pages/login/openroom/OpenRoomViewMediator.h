#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/login/openroom/IOpenRoomView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class OpenRoomViewMediator : public qv::di::Mediator<IOpenRoomView> {
public:
    void destroy() override { view->dispose(); }
};
