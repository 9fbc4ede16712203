#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/disconnect/IDisconnectPageView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class DisconnectPageView : public NoTabView, public IDisconnectPageView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DisconnectPageView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~DisconnectPageView() override { releaseView(); }
};
