#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/login/openroom/IOpenRoomView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class OpenRoomView : public NoTabView, public IOpenRoomView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OpenRoomView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~OpenRoomView() override { releaseView(); }
    void dispose() override {}
};
