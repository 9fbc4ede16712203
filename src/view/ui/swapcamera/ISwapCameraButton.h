#pragma once

#include "core/view/IView.h"
#include "view/ui/ControlClickSignal.h"

class ISwapCameraButton : public IView {
public:
    // Shown or hidden; the button keeps its place in the layout either way.
    virtual void setVisibility(bool visible) = 0;
    virtual void setIncludeInLayout(bool included) = 0;
    virtual ControlClickSignal& clickSignal() = 0;
};
