#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/splitchat/ISplitChatView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class SplitChatViewMediator : public qv::di::Mediator<ISplitChatView> {
public:
    void destroy() override { view->dispose(); }
};
