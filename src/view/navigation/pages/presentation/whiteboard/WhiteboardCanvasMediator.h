#pragma once

#include "model/whiteboard/IWhiteboardCanvas.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class WhiteboardCanvasMediator : public qv::di::Mediator<IWhiteboardCanvas> {
public:
    void destroy() override { view->dispose(); }
};
