#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/ViewItem.h"
#include "view/ui/recording/IRecordingStatus.h"

// Placeholder view: shows its page's name and holds nothing yet.
class RecordingStatus : public ViewItem, public IRecordingStatus {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RecordingStatus(QQuickItem* parent = nullptr) : ViewItem(parent) {}
    ~RecordingStatus() override { releaseView(); }
    void dispose() override {}
};
