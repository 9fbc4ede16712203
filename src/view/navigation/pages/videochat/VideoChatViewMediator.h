#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/videochat/IVideoChatView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class VideoChatViewMediator : public qv::di::Mediator<IVideoChatView> {
public:
    void destroy() override { view->dispose(); }
};
