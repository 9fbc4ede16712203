#pragma once

#include "view/ui/video/IVideoButton.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class VideoButtonMediator : public qv::di::Mediator<IVideoButton> {
public:
    void destroy() override { view->dispose(); }
};
