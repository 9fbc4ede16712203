#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/ui/mic/IMicButton.h"

// Placeholder view: shows its page's name and holds nothing yet.
class MicButton : public ViewItem, public IMicButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MicButton(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~MicButton() override { releaseView(); }
    void dispose() override {}
};
