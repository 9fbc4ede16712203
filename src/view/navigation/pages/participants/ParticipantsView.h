#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/view/NoTabView.h"
#include "view/navigation/pages/participants/IParticipantsView.h"

// Placeholder view: shows its page's name and holds nothing yet.
class ParticipantsView : public NoTabView, public IParticipantsView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ParticipantsView(QQuickItem* parent = nullptr) : NoTabView(parent) {}
    ~ParticipantsView() override { releaseView(); }
    void dispose() override {}
};
