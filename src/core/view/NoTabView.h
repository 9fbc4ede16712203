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
};
