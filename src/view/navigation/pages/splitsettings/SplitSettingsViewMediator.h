#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/splitsettings/ISplitSettingsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class SplitSettingsViewMediator : public qv::di::Mediator<ISplitSettingsView> {
public:
    void destroy() override { view->dispose(); }
};
