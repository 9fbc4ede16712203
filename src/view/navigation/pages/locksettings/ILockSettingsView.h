#pragma once

#include "core/view/IView.h"
#include "core/view/ViewPart.h"
#include "view/navigation/pages/locksettings/SwitchPart.h"

// Five switches, each on when viewers may do the thing, and the apply button.
class ILockSettingsView : public IView {
public:
    virtual ~ILockSettingsView() = default;
    virtual SwitchPart& cameraSwitch() = 0;
    virtual SwitchPart& micSwitch() = 0;
    virtual SwitchPart& publicChatSwitch() = 0;
    virtual SwitchPart& privateChatSwitch() = 0;
    virtual SwitchPart& layoutSwitch() = 0;
    virtual ViewButton& applyButton() = 0;
};
