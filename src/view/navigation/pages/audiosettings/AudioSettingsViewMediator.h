#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/audiosettings/IAudioSettingsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class AudioSettingsViewMediator : public qv::di::Mediator<IAudioSettingsView> {
public:
    void destroy() override { view->dispose(); }
};
