/*
 * Joins the skinned button to the interface its mediator works with. A click that SkinnableButton
 * lets through passes from the Qt signal to clicks_, where the mediator listens; the mediator's
 * answers come back as visibility and mute. Mute is held both as a property and as the item's
 * state, so the layout's state names must match the two strings used here.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "view/ui/SkinnableButton.h"
#include "view/ui/mic/IMicButton.h"

// The top bar's microphone button. Its layout gives it the states "muted" (its backgroundImage
// takes its mutedBackgroundImage) and "unmuted".
class MicButton : public SkinnableButton, public IMicButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage WRITE setBackgroundImage NOTIFY backgroundImageChanged)
    Q_PROPERTY(QString mutedBackgroundImage READ mutedBackgroundImage WRITE setMutedBackgroundImage NOTIFY
                   mutedBackgroundImageChanged)

public:
    explicit MicButton(QQuickItem* parent = nullptr) : SkinnableButton(parent) {
        connect(this, &SkinnableButton::clicked, this, [this] { clicks_.dispatch(); });
    }
    ~MicButton() override { releaseView(); }

    void setVisibility(bool v) override {
        // Both flags move together: shown alone would hide the button but leave its room in the
        // layout.
        setShown(v);
        setIncludeInLayout(v);
    }
    bool muted() const override { return muted_; }
    void setMuted(bool m) override {
        const bool changed = m != muted_;
        muted_ = m;
        // Set even when the value is the same: muted_ starts false, so a first setMuted(false)
        // changes no value but must still enter "unmuted". Only mutedChanged waits for a real
        // change.
        setState(m ? QStringLiteral("muted") : QStringLiteral("unmuted"));
        if (changed) emit mutedChanged();
    }
    // The signal belongs to the button, so listeners must be removed before the button goes.
    ControlClickSignal& clickSignal() override { return clicks_; }
    void dispose() override {}

    QString backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const QString& u) {
        if (u == backgroundImage_) return;
        backgroundImage_ = u;
        emit backgroundImageChanged();
    }
    QString mutedBackgroundImage() const { return mutedBackgroundImage_; }
    void setMutedBackgroundImage(const QString& u) {
        if (u == mutedBackgroundImage_) return;
        mutedBackgroundImage_ = u;
        emit mutedBackgroundImageChanged();
    }

signals:
    void mutedChanged();
    void backgroundImageChanged();
    void mutedBackgroundImageChanged();

private:
    ControlClickSignal clicks_;
    bool muted_ = false;
    QString backgroundImage_;
    QString mutedBackgroundImage_;
};
