#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/splitparticipants/ISplitParticipantsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class SplitParticipantsViewMediator : public qv::di::Mediator<ISplitParticipantsView> {
public:
    void destroy() override { view->dispose(); }
};
