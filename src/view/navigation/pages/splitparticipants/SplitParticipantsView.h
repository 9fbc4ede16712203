#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/splitparticipants/ISplitParticipantsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class SplitParticipantsView : public NoTabView, public ISplitParticipantsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SplitParticipantsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~SplitParticipantsView() override { releaseView(); }
    void dispose() override {}
};
