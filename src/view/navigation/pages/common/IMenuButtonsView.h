#pragma once

#include "view/navigation/INavigationButton.h"
#include "view/navigation/pages/common/IPushToTalkButton.h"

// The badges of the bottom menu: the `notification` part of three page buttons' skin.
enum class MenuBadge { Presentation, Chat, Participants };

class IMenuButtonsView {
public:
    virtual ~IMenuButtonsView() = default;

    // Null until the layout has made them.
    virtual INavigationButton* menuDeskshareButton() = 0;
    virtual INavigationButton* menuVideoChatButton() = 0;
    virtual INavigationButton* menuPresentationButton() = 0;
    virtual INavigationButton* menuChatButton() = 0;
    virtual INavigationButton* menuParticipantsButton() = 0;
    virtual IPushToTalkButton* pushToTalkButton() = 0;

    virtual bool badgeVisible(MenuBadge badge) const = 0;
    virtual void setBadgeVisible(MenuBadge badge, bool visible) = 0;
    // Shown and laid out, or hidden and out of the layout.
    virtual void setDeskshareButtonVisibility(bool visible) = 0;
    // The spacer beside the push-to-talk button, in the layout or out of it.
    virtual void setPushToTalkSpacerIncluded(bool included) = 0;
};
