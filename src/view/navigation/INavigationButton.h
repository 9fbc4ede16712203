#pragma once

#include <QString>
#include <QStringList>

#include "core/view/IView.h"
#include "qv/signals/Signal.h"

// Fired on every click of a navigation button.
class NavigationSignal : public qv::Signal<> {};

// A button that moves between pages by data alone: its target, details and transition.
class INavigationButton : public IView {
public:
    virtual NavigationSignal& navigationSignal() = 0;
    // TransitionAnimationENUM; APPEAR by default.
    virtual int transitionAnimation() const = 0;
    virtual void setTransitionAnimation(int t) = 0;
    // Only the first entry is the target; "last" pops the top page.
    virtual QStringList navigateTo() const = 0;
    virtual void setNavigateTo(const QStringList& targets) = 0;
    virtual QString pageDetails() const = 0;
    virtual void setPageDetails(const QString& details) = 0;
};
