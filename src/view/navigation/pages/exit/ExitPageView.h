#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/exit/IExitPageView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class ExitPageView : public NoTabView, public IExitPageView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExitPageView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~ExitPageView() override { releaseView(); }
};
