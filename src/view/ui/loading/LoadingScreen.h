#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/ui/loading/ILoadingScreen.h"

// Placeholder view: shows its page's name and holds nothing yet.
class LoadingScreen : public ViewItem, public ILoadingScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LoadingScreen(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~LoadingScreen() override { releaseView(); }
    void dispose() override {}
};
