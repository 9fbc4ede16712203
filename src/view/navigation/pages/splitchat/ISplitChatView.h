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
    // False while another page covers this one on the navigator: a covered split page is still
    // alive there, and must leave the bus and the turns of the device to the page on top.
    virtual bool isShown() const = 0;
};
