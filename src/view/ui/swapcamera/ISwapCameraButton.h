#pragma once

#include "core/view/IView.h"

// Placeholder interface: the members its mediator needs come with the feature that builds it.
class ISwapCameraButton : public IView {
public:
    virtual ~ISwapCameraButton() = default;
};
