#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/deskshare/IDeskshareView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class DeskshareView : public NoTabView, public IDeskshareView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DeskshareView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~DeskshareView() override { releaseView(); }
};
