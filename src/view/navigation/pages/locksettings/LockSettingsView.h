#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/locksettings/ILockSettingsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class LockSettingsView : public NoTabView, public ILockSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LockSettingsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~LockSettingsView() override { releaseView(); }
    void dispose() override {}
};
