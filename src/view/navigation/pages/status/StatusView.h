#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/status/IStatusView.h"

struct MoodListForeign {
    Q_GADGET
    QML_FOREIGN(MoodList)
    QML_ANONYMOUS
};

// The status page: its layout fills moodList0 with the eleven statuses and draws its rows.
class StatusView : public NoTabView, public IStatusView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MoodList* moodList0 READ moodListPart CONSTANT)

public:
    explicit StatusView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~StatusView() override { releaseView(); }
    void dispose() override {}
    MoodList& moodList() override { return moodList_; }

private:
    MoodList* moodListPart() { return &moodList_; }
    MoodList moodList_;
};
