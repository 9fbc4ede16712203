#pragma once

#include "core/view/IView.h"
#include "view/ui/ControlClickSignal.h"

class IVideoButton : public IView {
public:
    // Shown and laid out, or hidden and out of the layout.
    virtual void setVisibility(bool visible) = 0;
    virtual ControlClickSignal& clickSignal() = 0;
};
