#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/userdetais/IUserDetaisView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class UserDetaisView : public NoTabView, public IUserDetaisView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit UserDetaisView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~UserDetaisView() override { releaseView(); }
    void dispose() override {}
};
