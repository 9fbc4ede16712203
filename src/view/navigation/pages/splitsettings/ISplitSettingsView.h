#pragma once

#include "core/view/IView.h"
#include "view/navigation/IPaneNavigator.h"

class ISplitSettingsView : public IView {
public:
    virtual ~ISplitSettingsView() = default;
    // The right pane: the settings page the profile asked for; null when the layout has none.
    virtual IPaneNavigator* settingsNavigator() = 0;
    // The left pane, where the layout places the profile page; null when the layout has none.
    virtual IPaneNavigator* leftMenu() = 0;
};
