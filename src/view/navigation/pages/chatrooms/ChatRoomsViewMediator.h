#pragma once

#include "view/navigation/pages/chatrooms/IChatRoomsView.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class ChatRoomsViewMediator : public qv::di::Mediator<IChatRoomsView> {
public:
    void destroy() override { view->dispose(); }
};
