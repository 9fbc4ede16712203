#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/navigation/INavigationButton.h"

// Placeholder view: shows its page's name and holds nothing yet.
class NavigationButton : public ViewItem, public INavigationButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NavigationButton(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~NavigationButton() override { releaseView(); }
    void dispose() override {}
};
