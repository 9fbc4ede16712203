#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/login/ILoginPageView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class LoginPageView : public NoTabView, public ILoginPageView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LoginPageView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~LoginPageView() override { releaseView(); }
    void dispose() override {}
};
