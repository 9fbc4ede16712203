/*
 * Turns mouse events into press, release and pointer-out signals, relying on the base button's
 * pressed state. A hold begins with a press signal, and each end is reported only if the button
 * was pressed just before.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "view/navigation/pages/common/IPushToTalkButton.h"
#include "view/ui/SkinnableButton.h"

// A plain button that reports being held down, let go, and the pointer sliding off it.
class PushToTalkButton : public SkinnableButton, public IPushToTalkButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PushToTalkButton(QQuickItem* parent = nullptr) : SkinnableButton(parent) {}
    ~PushToTalkButton() override { releaseView(); }

    PushToTalkPointerSignal& pressSignal() override { return press_; }
    PushToTalkPointerSignal& releaseSignal() override { return release_; }
    PushToTalkPointerSignal& pointerOutSignal() override { return pointerOut_; }
    bool isShown() const override { return shown(); }
    // The qualified name matters: a plain setShown here would call itself without end.
    void setShown(bool s) override { SkinnableButton::setShown(s); }
    bool isButtonEnabled() const override { return isEnabled(); }
    void setButtonEnabled(bool e) override { setEnabled(e); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        SkinnableButton::mousePressEvent(e);
        // Reports only a press that the base button has taken as one.
        if (pressed()) press_.dispatch();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Read before the base handler runs, as that may clear the pressed state.
        const bool wasPressed = pressed();
        SkinnableButton::mouseReleaseEvent(e);
        if (wasPressed) release_.dispatch();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Sliding off the button lets it go, as a release would; the grab ends with it.
        if (pressed() && !contains(e->position())) ungrabMouse();
        e->accept();
    }
    // Also runs when another item takes the grab, so a hold interrupted that way is reported too.
    void mouseUngrabEvent() override {
        const bool wasPressed = pressed();
        SkinnableButton::mouseUngrabEvent();
        if (wasPressed) pointerOut_.dispatch();
    }

private:
    PushToTalkPointerSignal press_;
    PushToTalkPointerSignal release_;
    PushToTalkPointerSignal pointerOut_;
};
