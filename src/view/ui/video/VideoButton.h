#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/ui/video/IVideoButton.h"

// Placeholder view: shows its page's name and holds nothing yet.
class VideoButton : public ViewItem, public IVideoButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoButton(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~VideoButton() override { releaseView(); }
    void dispose() override {}
};
