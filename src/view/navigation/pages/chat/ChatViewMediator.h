#pragma once

#include "view/navigation/pages/chat/IChatView.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class ChatViewMediator : public qv::di::Mediator<IChatView> {
public:
    void destroy() override { view->dispose(); }
};
