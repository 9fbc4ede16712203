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
    // False while another page covers this one on the navigator: a covered split page is still
    // alive there, and must leave the bus and the turns of the device to the page on top.
    virtual bool isShown() const = 0;
};
