#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/selectparticipant/ISelectParticipantView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class SelectParticipantView : public NoTabView, public ISelectParticipantView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SelectParticipantView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~SelectParticipantView() override { releaseView(); }
    void dispose() override {}
};
