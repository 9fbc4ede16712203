/*
 * Gives the skinned button the two things its mediator needs: one switch for being seen and laid
 * out, and a width, set by the layout, that the mediator turns into the title's padding.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "view/ui/SkinnableButton.h"
#include "view/ui/recording/IRecordingStatus.h"

// The recording indicator beside the title.
class RecordingStatus : public SkinnableButton, public IRecordingStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double styleWidth READ styleWidth WRITE setStyleWidth NOTIFY styleWidthChanged)

public:
    explicit RecordingStatus(QQuickItem* parent = nullptr) : SkinnableButton(parent) {}
    ~RecordingStatus() override { releaseView(); }
    void setVisibility(bool v) override {
        setShown(v);
        setIncludeInLayout(v);
    }
    double styleWidth() const override { return styleWidth_; }
    void setStyleWidth(double w) {
        if (w == styleWidth_) return;
        styleWidth_ = w;
        emit styleWidthChanged();
    }
    void dispose() override {}

signals:
    void styleWidthChanged();

private:
    // At 0, until a width is set, the title would not move aside.
    double styleWidth_ = 0;
};
