#pragma once

#include <QString>

#include "core/view/IView.h"

// The view stack in which pages are shown.
class IPagesNavigatorView : public IView {
public:
    // Shows the page's view on top, with the transition code.
    virtual void pushView(const QString& pageName, int transition) = 0;
    // Removes the top view.
    virtual void popView(int transition) = 0;
    // Replaces every view by the page's view.
    virtual void resetView(const QString& pageName, int transition) = 0;
    virtual int depth() const = 0;
};
