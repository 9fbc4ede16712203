#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/selectparticipant/ISelectParticipantView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class SelectParticipantViewMediator : public qv::di::Mediator<ISelectParticipantView> {
public:
    void destroy() override { view->dispose(); }
};
