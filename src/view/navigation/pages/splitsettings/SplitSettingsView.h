#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/splitsettings/ISplitSettingsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class SplitSettingsView : public NoTabView, public ISplitSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SplitSettingsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~SplitSettingsView() override { releaseView(); }
    void dispose() override {}
};
