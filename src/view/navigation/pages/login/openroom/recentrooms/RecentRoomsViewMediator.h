#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/login/openroom/recentrooms/IRecentRoomsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class RecentRoomsViewMediator : public qv::di::Mediator<IRecentRoomsView> {
public:
    void destroy() override { view->dispose(); }
};
