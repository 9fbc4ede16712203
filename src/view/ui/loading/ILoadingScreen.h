/*
 * Lets the overlay's visibility and its place in the layout be set separately.
 */
#pragma once

#include "core/view/IView.h"

class ILoadingScreen : public IView {
public:
    virtual void setVisible(bool visible) = 0;
    virtual void setIncludeInLayout(bool included) = 0;
};
