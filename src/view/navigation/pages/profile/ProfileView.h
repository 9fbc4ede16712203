#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/profile/IProfileView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class ProfileView : public NoTabView, public IProfileView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProfileView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~ProfileView() override { releaseView(); }
    void dispose() override {}
};
