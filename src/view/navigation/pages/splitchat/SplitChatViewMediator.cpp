#include "view/navigation/pages/splitchat/SplitChatViewMediator.h"

#include "core/shell/IMain.h"
#include "model/IUserUISession.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/chatrooms/ChatListRow.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

void SplitChatViewMediator::inject(qv::di::Injector& in) {
    userUISession = in.get<IUserUISession>();
    main = in.get<IMain>();
}

bool SplitChatViewMediator::onTop() const {
    // The page another page is pushed over lives on through the push's transition, and a page
    // that starts in the new one may already ask for a pane: two split pages answering one
    // another would push each other without end.
    return userUISession->currentPage() == PagesENUM::SPLITCHAT;
}

void SplitChatViewMediator::initialize() {
    // Before any page of the panes can listen: the split page's handler runs first, and the
    // chat rooms page relies on finding the picked user recorded when its own listener runs.
    eventBus->on(SplitViewEvent::CHANGE_VIEW).add(this, &SplitChatViewMediator::changeView);
    if (IPaneNavigator* left = view->participantsList())
        left->pushView(PagesENUM::getClassfromName(PagesENUM::CHATROOMS).value_or(QString()));
    main->tabletLandscapeChangeSignal().add(this, &SplitChatViewMediator::stageOrientationChangingHandler);
}

void SplitChatViewMediator::destroy() {
    eventBus->on(SplitViewEvent::CHANGE_VIEW).remove(this, &SplitChatViewMediator::changeView);
    main->tabletLandscapeChangeSignal().remove(this, &SplitChatViewMediator::stageOrientationChangingHandler);
    view->dispose();
}

void SplitChatViewMediator::changeView(const QString&, const QVariant& payload) {
    if (!onTop() || !payload.canConvert<SplitViewEvent>()) return;
    const SplitViewEvent e = payload.value<SplitViewEvent>();
    if (IPaneNavigator* right = view->participantDetails()) right->pushView(e.viewClass);
    currentChat = e.details;
    // Our page is on top: a silent entry that the page in the pane reads when it starts.
    userUISession->pushPage(PagesENUM::SPLITCHAT, e.details);
}

void SplitChatViewMediator::stageOrientationChangingHandler(bool landscape) {
    if (!currentChat || !onTop()) return;
    if (landscape) {
        if (!userUISession->replacePageDetails(PagesENUM::SPLITCHAT, *currentChat))
            userUISession->pushPage(PagesENUM::SPLITCHAT, *currentChat);
        return;
    }
    // The split page stays beneath: the phone page goes over it.
    const ChatListRowPtr row = currentChat->chatListRow();
    if (row && row->isNewChat())
        userUISession->pushPage(PagesENUM::SELECT_PARTICIPANT, userUISession->currentPageDetails());
    else
        userUISession->pushPage(PagesENUM::CHAT, *currentChat);
}
