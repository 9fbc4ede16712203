#pragma once

#include "core/view/IView.h"
#include "view/ui/ControlClickSignal.h"

class IMicButton : public IView {
public:
    // Shown and laid out, or hidden and out of the layout.
    virtual void setVisibility(bool visible) = 0;
    virtual bool muted() const = 0;
    // Also switches the button to its state "muted" or "unmuted".
    virtual void setMuted(bool muted) = 0;
    virtual ControlClickSignal& clickSignal() = 0;
};
