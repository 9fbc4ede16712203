#pragma once

#include <QString>

// One pane of a split page: a view stack of its own whose top view is the only one alive.
class IPaneNavigator {
public:
    virtual ~IPaneNavigator() = default;
    // Shows a new view of the page view class ("ChatView") in place of the one shown, also when
    // it is of the same class. The new view starts once the current call has returned, so that
    // what the caller records for it on the page stack is there when it reads its details.
    virtual void pushView(const QString& viewClass) = 0;
    // The class of the view last pushed, "" before any.
    virtual QString shownViewClass() const = 0;
};
