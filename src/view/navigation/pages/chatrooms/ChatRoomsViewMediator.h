#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/chatrooms/IChatRoomsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class ChatRoomsViewMediator : public qv::di::Mediator<IChatRoomsView> {
public:
    void destroy() override { view->dispose(); }
};
