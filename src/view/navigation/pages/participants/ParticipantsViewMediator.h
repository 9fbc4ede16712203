#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/participants/IParticipantsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class ParticipantsViewMediator : public qv::di::Mediator<IParticipantsView> {
public:
    void destroy() override { view->dispose(); }
};
