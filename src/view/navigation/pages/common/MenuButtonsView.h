#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/navigation/pages/common/IMenuButtonsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class MenuButtonsView : public ViewItem, public IMenuButtonsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MenuButtonsView(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~MenuButtonsView() override { releaseView(); }
};
