#pragma once

#include "view/navigation/pages/videochat/IVideoChatView.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class VideoChatViewMediator : public qv::di::Mediator<IVideoChatView> {
public:
    void destroy() override { view->dispose(); }
};
