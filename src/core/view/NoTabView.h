#pragma once
// Base of every page view. Pages have no action bar of their own: the application root draws the
// top bar.

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"

class NoTabView : public ViewItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible CONSTANT)

public:
    explicit NoTabView(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    bool actionBarVisible() const { return false; }
    // Called with the device's orientation name; pages that turn their content override it.
    Q_INVOKABLE virtual void rotationHandler(const QString& orientation) {}

protected:
    // A page that another page covers ends, and starts anew when it shows again: the page
    // stacks keep a covered page's item but hide it, and a hidden page must not go on acting
    // on the page stack, the event bus or the turns of the device.
    void itemChange(ItemChange change, const ItemChangeData& data) override {
        ViewItem::itemChange(change, data);
        if (change != ItemVisibleHasChanged) return;
        if (isVisible())
            registerView();
        else
            releaseView();
    }
};
