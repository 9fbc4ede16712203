/*
 * Hands a view to the registry once it is both complete and in a window, and takes it back when it
 * leaves. registered_ pairs each accepted add with one removal.
 */
#include "core/view/ViewItem.h"

#include "core/view/ViewRegistry.h"

ViewItem::ViewItem(QQuickItem* parent) : QQuickItem(parent) {}

ViewItem::~ViewItem() { releaseView(); }

void ViewItem::componentComplete() {
    QQuickItem::componentComplete();
    // An item that got its window before completion was skipped by itemChange(); this catches it
    // up.
    if (window() && !registered_) registered_ = ViewRegistry::viewAdded(this);
}

void ViewItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange) return;
    if (data.window) {
        if (isComponentComplete() && !registered_) registered_ = ViewRegistry::viewAdded(this);
    } else {
        releaseView();
    }
}

void ViewItem::registerView() {
    if (window() && isComponentComplete() && !registered_) registered_ = ViewRegistry::viewAdded(this);
}

void ViewItem::releaseView() {
    if (!registered_) return;
    registered_ = false;
    ViewRegistry::viewRemoved(this);
}
