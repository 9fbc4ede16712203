#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/guest/IGuestPageView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class GuestPageView : public NoTabView, public IGuestPageView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GuestPageView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~GuestPageView() override { releaseView(); }
};
