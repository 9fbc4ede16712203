#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/status/IStatusView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class StatusView : public NoTabView, public IStatusView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StatusView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~StatusView() override { releaseView(); }
    void dispose() override {}
};
