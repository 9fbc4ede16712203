#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/ui/swapcamera/ISwapCameraButton.h"

// Placeholder view: shows its page's name and holds nothing yet.
class SwapCameraButton : public ViewItem, public ISwapCameraButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SwapCameraButton(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~SwapCameraButton() override { releaseView(); }
    void dispose() override {}
};
