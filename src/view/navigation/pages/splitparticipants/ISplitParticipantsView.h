#pragma once

#include "core/view/IView.h"
#include "view/navigation/IPaneNavigator.h"

class ISplitParticipantsView : public IView {
public:
    virtual ~ISplitParticipantsView() = default;
    // The right pane: the picked participant's details; null when the layout has none.
    virtual IPaneNavigator* participantDetails() = 0;
    // The left pane: the participants; null when the layout has none.
    virtual IPaneNavigator* participantsList() = 0;
};
