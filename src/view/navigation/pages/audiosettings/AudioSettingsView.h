#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/audiosettings/IAudioSettingsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class AudioSettingsView : public NoTabView, public IAudioSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AudioSettingsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~AudioSettingsView() override { releaseView(); }
    void dispose() override {}
};
