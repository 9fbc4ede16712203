#pragma once

#include <QString>

#include "core/view/IView.h"
#include "qv/signals/Signal.h"
#include "view/navigation/PageTransition.h"

// A page transition began to run on screen.
class NavigatorTransitionStartSignal : public qv::Signal<> {};

// The view stack in which pages are shown.
class IPagesNavigatorView : public IView {
public:
    // Shows the page's view on top.
    virtual void pushView(const QString& pageName, const PageTransition& transition) = 0;
    // Removes the top view and shows the one below.
    virtual void popView(const PageTransition& transition) = 0;
    // Removes every view, then shows the page's view as the only one.
    virtual void resetView(const QString& pageName, const PageTransition& transition) = 0;
    virtual int depth() const = 0;
    virtual NavigatorTransitionStartSignal& transitionStartSignal() = 0;
};
