#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/navigation/pages/presentation/whiteboard/IWhiteboardCanvas.h"

// Placeholder view: shows its page's name and holds nothing yet.
class WhiteboardCanvas : public ViewItem, public IWhiteboardCanvas {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WhiteboardCanvas(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~WhiteboardCanvas() override { releaseView(); }
    void dispose() override {}
};
