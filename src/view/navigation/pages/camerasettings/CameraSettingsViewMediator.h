#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/camerasettings/ICameraSettingsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class CameraSettingsViewMediator : public qv::di::Mediator<ICameraSettingsView> {
public:
    void destroy() override { view->dispose(); }
};
