#pragma once

#include "core/view/IView.h"

class IRecordingStatus : public IView {
public:
    // Shown and laid out, or hidden and out of the layout.
    virtual void setVisibility(bool visible) = 0;
    // Its style "width": the room it takes beside the title.
    virtual double styleWidth() const = 0;
};
