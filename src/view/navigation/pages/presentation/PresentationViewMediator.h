#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/presentation/IPresentationView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class PresentationViewMediator : public qv::di::Mediator<IPresentationView> {
public:
    void destroy() override { view->dispose(); }
};
