#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/presentation/IPresentationView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class PresentationView : public NoTabView, public IPresentationView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PresentationView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~PresentationView() override { releaseView(); }
    void dispose() override {}
};
