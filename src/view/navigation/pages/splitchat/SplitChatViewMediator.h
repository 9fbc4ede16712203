#pragma once

#include "view/navigation/pages/splitchat/ISplitChatView.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class SplitChatViewMediator : public qv::di::Mediator<ISplitChatView> {
public:
    void destroy() override { view->dispose(); }
};
