#include "view/navigation/NavigationButton.h"

NavigationButton::NavigationButton(QQuickItem* parent) : SkinnableButton(parent) {
    connect(this, &SkinnableButton::clicked, this, [this] { navigationSignal_.dispatch(); });
}

void NavigationButton::setTransitionAnimation(int t) {
    if (t == transitionAnimation_) return;
    transitionAnimation_ = t;
    emit transitionAnimationChanged();
}

void NavigationButton::setNavigateTo(const QStringList& targets) {
    if (targets == navigateTo_) return;
    navigateTo_ = targets;
    emit navigateToChanged();
}

void NavigationButton::setPageDetails(const QString& details) {
    if (details == pageDetails_) return;
    pageDetails_ = details;
    emit pageDetailsChanged();
}

void NavigationButton::dispose() {
    // Only the listeners go: the button may come back into the window, and its next mediator
    // listens to the same clicks.
    navigationSignal_.removeAll();
}
