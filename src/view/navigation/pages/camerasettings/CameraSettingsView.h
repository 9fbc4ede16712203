#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/camerasettings/ICameraSettingsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class CameraSettingsView : public NoTabView, public ICameraSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CameraSettingsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~CameraSettingsView() override { releaseView(); }
    void dispose() override {}
};
