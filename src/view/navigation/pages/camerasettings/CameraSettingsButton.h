#pragma once
// A button of the camera settings page: a ViewButton that can also be disabled (a disabled one
// shows but takes no taps).

#include "core/view/ViewPart.h"

class CameraSettingsButton : public ViewButton {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    using ViewButton::ViewButton;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) {
        if (e == enabled_) return;
        enabled_ = e;
        emit enabledChanged();
    }
    Q_INVOKABLE void tap() {
        if (enabled_) click();
    }

signals:
    void enabledChanged();

private:
    bool enabled_ = true;
};
