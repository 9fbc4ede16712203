#pragma once

#include "core/view/IView.h"

// Placeholder interface: the members its mediator needs come with the feature that builds it.
class IRecordingStatus : public IView {
public:
    virtual ~IRecordingStatus() = default;
};
