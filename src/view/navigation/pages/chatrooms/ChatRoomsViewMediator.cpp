/*
 * Builds the list's rows from the chat model, keeps them in step with messages and with partners
 * coming and going, and opens the page behind a picked row. initialize() makes the public row, a
 * row for each conversation that holds messages and the new-chat row, in that order, then connects
 * the signals that destroy() disconnects. Later rows come in through addChat(), which admits a
 * partner id once. Taps and select() both go through onIndexChangeHandler(), which pushes a page
 * or, in landscape, dispatches CHANGE_VIEW.
 */
#include "view/navigation/pages/chatrooms/ChatRoomsViewMediator.h"

#include "core/resources/IResourceManager.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/chat/IChatMessagesSession.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/TransitionAnimationENUM.h"
#include "view/navigation/pages/chatrooms/ChatRoomsList.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

ChatRoomsViewMediator::ChatRoomsViewMediator() = default;
ChatRoomsViewMediator::~ChatRoomsViewMediator() = default;

void ChatRoomsViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    chat = in.get<IChatMessagesSession>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
}

QString ChatRoomsViewMediator::text(const char* key) const {
    return resources->getString(QStringLiteral("resources"), QString::fromLatin1(key));
}

void ChatRoomsViewMediator::initialize() {
    users = userSession->userList();
    list_ = std::make_unique<ChatRoomsList>(
        ChatRoomsItemRenderer::Texts{text("userDetail.userOffline"), text("chat.item.privateChat")});

    auto publicRow = std::make_shared<ChatListRow>();
    publicRow->name = text("chat.item.publicChat");
    publicRow->publicChat = true;
    // A member that is set but null marks the public chat; the new-chat row below leaves it unset.
    publicRow->user = std::shared_ptr<User>();
    publicRow->chatMessages = &chat->publicChat();
    list_->append(publicRow);

    // A listener may add conversations while rows are made: walk a copy.
    const auto conversations = chat->privateChats().items();
    for (const PrivateChatMessagePtr& c : conversations) {
        const bool online = users->hasUser(c->userID());
        c->setUserOnline(online);
        // Empty conversations are followed too, though they get no row yet: a first message then
        // reaches populateList(), which can add one.
        follow(c);
        if (c->privateChat().count() > 0) addChat(privateRow(c, users->getUser(c->userID()), online));
    }

    auto newChat = std::make_shared<ChatListRow>();
    newChat->button = true;
    list_->append(newChat);
    view->setList(list_.get());

    view->selectionChangeSignal().add(this, &ChatRoomsViewMediator::onIndexChangeHandler);
    chat->publicChat().chatMessageChangeSignal().add(this, &ChatRoomsViewMediator::refreshList);
    chat->chatMessageChangeSignal().add(this, &ChatRoomsViewMediator::newMessageReceived);
    users->userRemovedSignal().add(this, &ChatRoomsViewMediator::userRemoved);
    users->userAddedSignal().add(this, &ChatRoomsViewMediator::userAdded);
    main->tabletLandscapeChangeSignal().add(this, &ChatRoomsViewMediator::stageResized);

    // Needed even though addChat() sets the title: those calls counted before the new-chat row
    // existed, and without private rows there were none.
    setPageTitle();
    main->backBtn().setVisibility(false);
    main->profileBtn().setVisibility(true);

    if (main->isTabletLandscape())
        selectChat();
    else
        userUISession->pushPage(PagesENUM::CHATROOMS);
}

void ChatRoomsViewMediator::destroy() {
    view->selectionChangeSignal().remove(this, &ChatRoomsViewMediator::onIndexChangeHandler);
    chat->publicChat().chatMessageChangeSignal().remove(this, &ChatRoomsViewMediator::refreshList);
    chat->chatMessageChangeSignal().remove(this, &ChatRoomsViewMediator::newMessageReceived);
    users->userRemovedSignal().remove(this, &ChatRoomsViewMediator::userRemoved);
    users->userAddedSignal().remove(this, &ChatRoomsViewMediator::userAdded);
    main->tabletLandscapeChangeSignal().remove(this, &ChatRoomsViewMediator::stageResized);
    // These listeners are lambdas, so they are removed by the id that follow() kept.
    for (const auto& [c, id] : followed) c->privateChat().chatMessageChangeSignal().remove(id);
    followed.clear();
    if (listeningForChangeView)
        eventBus->on(SplitViewEvent::CHANGE_VIEW).remove(this, &ChatRoomsViewMediator::userSelected);
    listeningForChangeView = false;
    // The view holds a plain pointer to the list this mediator owns, so it must let go before the
    // list is destroyed.
    view->setList(nullptr);
    view->dispose();
}

ChatListRowPtr ChatRoomsViewMediator::privateRow(const PrivateChatMessagePtr& conversation, const UserPtr& user,
                                                 bool online) const {
    auto row = std::make_shared<ChatListRow>();
    row->name = conversation->userName();
    row->publicChat = false;
    row->user = user;
    row->userID = conversation->userID();
    row->online = online;
    // This points into the conversation and is good only as long as that lives, so the row carries
    // the conversation beside it.
    row->chatMessages = &conversation->privateChat();
    row->conversation = conversation;
    return row;
}

void ChatRoomsViewMediator::follow(const PrivateChatMessagePtr& conversation) {
    // newMessageReceived() calls this for each message from a present partner; without the check a
    // conversation would gather one more listener each time. The shared pointers in followed also
    // keep the conversations alive until destroy() has removed the ids.
    for (const auto& f : followed)
        if (f.first == conversation) return;
    const qv::ListenerId id = conversation->privateChat().chatMessageChangeSignal().add(
        [this](const QString& senderId) { populateList(senderId); });
    followed.emplace_back(conversation, id);
}

int ChatRoomsViewMediator::newChatRowIndex() const {
    // With a public, a private and a new-chat row, last is 2; inserting at 2 moves the new-chat
    // row to 3, so it stays at the end. On an empty list last is -1, rowAt() gives null and the
    // result is 0.
    const int last = list_->count() - 1;
    const ChatListRowPtr row = list_->rowAt(last);
    return row && row->isNewChat() ? last : list_->count();
}

void ChatRoomsViewMediator::addChat(const ChatListRowPtr& row, int position) {
    // Both populateList() and newMessageReceived() can offer the same partner, and this check
    // keeps the second offer from making a second row. A negative position appends, which suits
    // initialize(), where the new-chat row is not there yet. The refresh below runs for known ids
    // too, because their unread badge may have changed.
    if (!addedIds.contains(row->userID)) {
        addedIds.append(row->userID);
        if (position < 0)
            list_->append(row);
        else
            list_->insert(position, row);
    }
    list_->refresh();
    setPageTitle();
}

void ChatRoomsViewMediator::setPageTitle() {
    // The new-chat row is not counted: a public, two private and the new-chat row give 4 - 1,
    // shown as "(3)".
    main->pageName().setText(text("chat.title") + QStringLiteral(" (") + QString::number(list_->count() - 1) +
                             QLatin1Char(')'));
}

void ChatRoomsViewMediator::refreshList(const QString&) {
    const ChatListRowPtr shown = userUISession->currentPageDetails().chatListRow();
    // While the public chat is the current page's row, its new messages count as read at once;
    // otherwise the redraw brings its badge up to date.
    if (shown && shown->publicChat)
        chat->publicChat().resetNewMessages();
    else
        list_->refresh();
}

void ChatRoomsViewMediator::populateList(const QString& senderId) {
    const UserPtr sender = users->getUserByUserId(senderId);
    // The user's own messages must not create a row under their own id; they only cause the
    // redraw.
    if (sender && !sender->me() && !addedIds.contains(sender->userID())) {
        const PrivateChatMessagePtr c = chat->getPrivateMessages(sender->userID(), sender->name());
        addChat(privateRow(c, sender, true), newChatRowIndex());
    }
    list_->refresh();
}

void ChatRoomsViewMediator::newMessageReceived(const QString& partnerId) {
    const UserPtr partner = users->getUserByUserId(partnerId);
    // A partner who has left adds no row while the page lives (the next start lists it).
    if (!partner) return;
    const PrivateChatMessagePtr c = chat->getPrivateMessages(partner->userID(), partner->name());
    follow(c);
    if (c->privateChat().count() > 0) addChat(privateRow(c, partner, true), newChatRowIndex());
    if (main->isTabletLandscape()) {
        const PageDetails details = userUISession->currentPageDetails();
        const ChatListRowPtr row = details.chatListRow();
        const UserPtr user = details.user();
        // The current page may name its chat by a list row or by a user. The public row has an
        // empty userID, which the check below rejects.
        const QString shownId = row ? row->userID : user ? user->userID() : QString();
        if (!shownId.isEmpty() && shownId == partnerId) {
            c->privateChat().resetNewMessages();
            list_->refresh();
            // The index is looked up afresh because addChat() above may only just have made the
            // row.
            view->setSelectedIndex(list_->indexOfUserId(partnerId));
        }
    }
}

void ChatRoomsViewMediator::userRemoved(const QString& userID) {
    const int at = list_->indexOfUserId(userID);
    if (at < 0) return;
    list_->rowAt(at)->online = false;
    list_->markUpdated(at);
}

void ChatRoomsViewMediator::userAdded(const UserPtr& user) {
    if (!user) return;
    const int at = list_->indexOfUserId(user->userID());
    if (at < 0) return;
    list_->rowAt(at)->online = true;
    list_->markUpdated(at);
}

void ChatRoomsViewMediator::onIndexChangeHandler(int index) {
    const ChatListRowPtr row = list_->rowAt(index);
    if (!row) return;
    const bool landscape = main->isTabletLandscape();
    if (row->isNewChat()) {
        if (landscape) {
            SplitViewEvent event;
            event.viewClass = PagesENUM::getClassfromName(PagesENUM::SELECT_PARTICIPANT).value_or(QString());
            event.details = PageDetails(row);
            // Dispatched before userSelected is added, so that this request is not taken for the
            // participant's pick.
            eventBus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(event));
            // The next pick of a participant selects that participant's row.
            eventBus->on(SplitViewEvent::CHANGE_VIEW).add(this, &ChatRoomsViewMediator::userSelected);
            listeningForChangeView = true;
            // rowTapped() has already selected this row and ignores taps on the selected one;
            // clearing the selection lets it be tapped again.
            view->setSelectedIndex(-1);
        } else {
            userUISession->pushPage(PagesENUM::SELECT_PARTICIPANT, PageDetails(row),
                                    TransitionAnimationENUM::SLIDE_LEFT);
        }
        return;
    }
    if (landscape) {
        // The reset must come before the refresh, which draws the badge from the unread count at
        // that moment.
        if (row->chatMessages) row->chatMessages->resetNewMessages();
        list_->refresh();
        view->setSelectedIndex(index);
        SplitViewEvent event;
        event.viewClass = PagesENUM::getClassfromName(PagesENUM::CHAT).value_or(QString());
        event.details = PageDetails(row);
        eventBus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(event));
    } else {
        userUISession->pushPage(PagesENUM::CHAT, PageDetails(row), TransitionAnimationENUM::SLIDE_LEFT);
    }
}

void ChatRoomsViewMediator::userSelected(const QString&, const QVariant&) {
    // Added during the dispatch that asked for the participant choice, so this is the next one.
    eventBus->on(SplitViewEvent::CHANGE_VIEW).remove(this, &ChatRoomsViewMediator::userSelected);
    listeningForChangeView = false;
    // A participant without a row gives -1, which clears the selection.
    if (const UserPtr user = userUISession->currentPageDetails().user())
        view->setSelectedIndex(list_->indexOfUserId(user->userID()));
}

void ChatRoomsViewMediator::select(int index) {
    // Setting the index does not dispatch the selection signal, so the handler is called directly.
    view->setSelectedIndex(index);
    onIndexChangeHandler(index);
}

void ChatRoomsViewMediator::selectChat() {
    const PageDetails details = userUISession->currentPageDetails();
    // The current page's details decide what opens: a user first, then a row, and otherwise the
    // public chat at index 0. A user who has no row still gets the chat opened, but no row is
    // selected.
    if (const UserPtr user = details.user()) {
        const int at = list_->indexOfUserId(user->userID());
        if (at >= 0) {
            select(at);
        } else {
            SplitViewEvent event;
            event.viewClass = PagesENUM::getClassfromName(PagesENUM::CHAT).value_or(QString());
            event.details = PageDetails(user);
            eventBus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(event));
        }
        return;
    }
    if (const ChatListRowPtr row = details.chatListRow()) {
        // A private row whose partner has left still names the partner by its id.
        if (row->isPrivate() || (row->user.has_value() && *row->user)) {
            // The public row never gets here: its null user fails the test above and it falls
            // through to select(0).
            const int at = list_->indexOfUserId(row->isPrivate() ? row->userID : (*row->user)->userID());
            if (at >= 0) select(at);
            return;
        }
        if (row->isNewChat()) {
            select(list_->count() - 1);
            return;
        }
    }
    select(0);
}

void ChatRoomsViewMediator::stageResized(bool) {
    // Only landscape leads to the split page; a change to portrait does nothing here.
    if (main->isTabletLandscape()) userUISession->pushPage(PagesENUM::SPLITCHAT);
}
