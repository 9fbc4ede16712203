/*
 * Passes the skinned button's clicks to its mediator and keeps being shown apart from being laid
 * out, so the button can vanish without its neighbours moving.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "view/ui/SkinnableButton.h"
#include "view/ui/swapcamera/ISwapCameraButton.h"

// Switches between the front and the back camera.
class SwapCameraButton : public SkinnableButton, public ISwapCameraButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SwapCameraButton(QQuickItem* parent = nullptr) : SkinnableButton(parent) {
        connect(this, &SkinnableButton::clicked, this, [this] { clicks_.dispatch(); });
    }
    ~SwapCameraButton() override { releaseView(); }
    void setVisibility(bool v) override { setShown(v); }
    // The qualified name picks the base's setter, which stores and signals the flag; unqualified,
    // this would call itself.
    void setIncludeInLayout(bool i) override { SkinnableButton::setIncludeInLayout(i); }
    ControlClickSignal& clickSignal() override { return clicks_; }
    void dispose() override {}

private:
    ControlClickSignal clicks_;
};
