/*
 * Passes the skinned button's clicks to its mediator and takes one visibility switch back from it.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "view/ui/SkinnableButton.h"
#include "view/ui/video/IVideoButton.h"

// The top bar's camera button: stops sharing the camera.
class VideoButton : public SkinnableButton, public IVideoButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoButton(QQuickItem* parent = nullptr) : SkinnableButton(parent) {
        connect(this, &SkinnableButton::clicked, this, [this] { clicks_.dispatch(); });
    }
    ~VideoButton() override { releaseView(); }
    void setVisibility(bool v) override {
        // Setting both closes the gap in the bar while hidden; the swap button, by contrast, sets
        // shown alone and keeps its place.
        setShown(v);
        setIncludeInLayout(v);
    }
    ControlClickSignal& clickSignal() override { return clicks_; }
    void dispose() override {}

private:
    ControlClickSignal clicks_;
};
