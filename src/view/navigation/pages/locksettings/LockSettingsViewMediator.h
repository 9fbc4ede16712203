#pragma once

#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/locksettings/ILockSettingsView.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class LockSettingsViewMediator : public qv::di::Mediator<ILockSettingsView> {
public:
    void destroy() override { view->dispose(); }
};
