#pragma once

#include "core/view/IView.h"
#include "view/navigation/IPaneNavigator.h"

class ISplitChatView : public IView {
public:
    virtual ~ISplitChatView() = default;
    // The right pane: a chat or the participant choice; null when the layout has none.
    virtual IPaneNavigator* participantDetails() = 0;
    // The left pane: the chat rooms; null when the layout has none.
    virtual IPaneNavigator* participantsList() = 0;
};
