#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/chat/IChatView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class ChatViewMediator : public qv::di::Mediator<IChatView> {
public:
    void destroy() override { view->dispose(); }
};
