/*
 * Runs one chat page, public or private, from opening to leaving. initialize() picks the
 * conversation from the page's details, and from then on three facts decide what the user may do:
 * the lock, a send awaiting its result, and the partner's presence. Each event updates its fact
 * first and then has the controls set again from all of them. A send closes the controls until the
 * chat service reports success or failure. destroy() disconnects the handlers and takes the list
 * away from the view.
 */
#include "view/navigation/pages/chat/ChatViewMediator.h"

#include <QDateTime>
#include <QUrl>

#include "core/resources/IResourceManager.h"
#include "core/runtime/IRuntime.h"
#include "core/services/IChatMessageService.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/chat/ChatMessageVO.h"
#include "model/chat/IChatMessagesSession.h"
#include "util/ChatTextSanitiser.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/chatrooms/ChatListRow.h"

ChatViewMediator::ChatViewMediator() = default;
ChatViewMediator::~ChatViewMediator() = default;

void ChatViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    chat = in.get<IChatMessagesSession>();
    chatService = in.get<IChatMessageService>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
    runtime = in.get<IRuntime>();
}

QString ChatViewMediator::text(const char* key) const {
    return resources->getString(QStringLiteral("resources"), QString::fromLatin1(key));
}

void ChatViewMediator::initialize() {
    users = userSession->userList();
    const PageDetails data = userUISession->currentPageDetails();
    // Opened for a user directly: a private chat, with the presence looked up in the user list.
    // conversation keeps the shared object while dataProvider is only a plain pointer to its
    // messages.
    if (const UserPtr user = data.user()) {
        publicChat_ = false;
        partnerId = user->userID();
        partnerName = user->name();
        title = user->name();
        const PrivateChatMessagePtr c = chat->getPrivateMessages(partnerId, partnerName);
        conversation = c;
        dataProvider = &c->privateChat();
        partnerPresent_ = users->hasUser(partnerId);
    } else if (const ChatListRowPtr row = data.chatListRow()) {
        publicChat_ = row->publicChat;
        title = row->name;
        if (!publicChat_) {
            // The row's own id and name, also when its partner was absent when it was made.
            const UserPtr user = row->user.value_or(nullptr);
            partnerId = user ? user->userID() : row->userID;
            partnerName = user ? user->name() : row->name;
            partnerPresent_ = row->online;
            conversation = row->conversation;
        }
        // The row's own list comes first. If it has none, the public chat or the private
        // conversation with this partner is taken from the session.
        dataProvider = row->chatMessages ? row->chatMessages
                       : publicChat_     ? &chat->publicChat()
                                         : &chat->getPrivateMessages(partnerId, partnerName)->privateChat();
        // Showing the conversation counts as reading it, so its count of new messages starts
        // again.
        dataProvider->resetNewMessages();
    } else {
        // Opened with nothing to show: the public chat.
        publicChat_ = true;
        title = text("chat.item.publicChat");
        dataProvider = &chat->publicChat();
    }
    // A row's name may already carry the offline suffix; the test keeps it from being added twice.
    if (!publicChat_ && !partnerPresent_ && !title.contains(text("userDetail.userOffline")))
        title += text("userDetail.userOffline");
    main->pageName().setText(title);
    view->setMessages(dataProvider);

    const std::shared_ptr<LockSettings> locks = userSession->lockSettings();
    // Public and private chats have separate locks. The chosen signal is remembered so that
    // destroy() disconnects from the same one.
    lockSignal = publicChat_ ? &locks->disablePublicChatSignal() : &locks->disablePrivateChatSignal();
    // Computed before the controls are set, because both the send button and applyEnabling() read
    // it.
    locked_ = computeLock();
    lockSignal->add(this, &ChatViewMediator::disableChat);
    view->setSendEnabled(!locked_);
    applyEnabling();

    chatService->sendMessageOnSuccessSignal().add(this, &ChatViewMediator::onSendSucess);
    chatService->sendMessageOnFailureSignal().add(this, &ChatViewMediator::onSendFailure);
    main->tabletLandscapeChangeSignal().add(this, &ChatViewMediator::adjustForScreenRotation);
    view->listUpdateSignal().add(this, &ChatViewMediator::scrollUpdate);
    users->userRemovedSignal().add(this, &ChatViewMediator::userRemoved);
    users->userAddedSignal().add(this, &ChatViewMediator::userAdded);
    view->keyDownSignal().add(this, &ChatViewMediator::onKeyDown);
    view->sendClickSignal().add(this, &ChatViewMediator::onSendButtonClick);
    view->linkSignal().add(this, &ChatViewMediator::onLink);
    main->backBtn().setVisibility(false);
    main->profileBtn().setVisibility(true);

    // In tablet landscape the chat belongs in the split page, which gets the same details this
    // page was opened with.
    if (main->isTabletLandscape()) userUISession->pushPage(PagesENUM::SPLITCHAT, userUISession->currentPageDetails());
}

void ChatViewMediator::destroy() {
    lockSignal->remove(this, &ChatViewMediator::disableChat);
    chatService->sendMessageOnSuccessSignal().remove(this, &ChatViewMediator::onSendSucess);
    chatService->sendMessageOnFailureSignal().remove(this, &ChatViewMediator::onSendFailure);
    main->tabletLandscapeChangeSignal().remove(this, &ChatViewMediator::adjustForScreenRotation);
    view->listUpdateSignal().remove(this, &ChatViewMediator::scrollUpdate);
    users->userRemovedSignal().remove(this, &ChatViewMediator::userRemoved);
    users->userAddedSignal().remove(this, &ChatViewMediator::userAdded);
    view->keyDownSignal().remove(this, &ChatViewMediator::onKeyDown);
    view->sendClickSignal().remove(this, &ChatViewMediator::onSendButtonClick);
    view->linkSignal().remove(this, &ChatViewMediator::onLink);
    // Leaving the page is seeing its messages.
    if (dataProvider) dataProvider->resetNewMessages();
    // The view holds only a plain pointer, so it has to drop the list before the page goes.
    view->setMessages(nullptr);
    view->dispose();
}

// The starting value of the lock. It binds only a user who is marked locked and is neither
// presenter nor moderator; while the own user is unknown, no lock applies. Later changes arrive
// through disableChat().
bool ChatViewMediator::computeLock() const {
    const std::shared_ptr<LockSettings> locks = userSession->lockSettings();
    const bool flag = publicChat_ ? locks->disablePublicChat() : locks->disablePrivateChat();
    const UserPtr& me = users->me();
    return flag && me && me->locked() && !me->presenter() && !me->isModerator();
}

// Typing needs all three: no lock, no send in progress, and someone to receive the text. The
// public chat needs no partner.
void ChatViewMediator::applyEnabling() {
    view->setInputEnabled(!locked_ && !awaitingResult && (publicChat_ || partnerPresent_));
}

// The signal's value is taken as it is. Lifting the lock during a send leaves the controls closed;
// the send's result opens them.
void ChatViewMediator::disableChat(bool locked) {
    locked_ = locked;
    view->setSendEnabled(!locked_ && !awaitingResult);
    applyEnabling();
}

// Builds the title from the partner's name each time instead of adding to the current title, so a
// partner who leaves and returns repeatedly doesn't pile up suffixes.
void ChatViewMediator::setTitle() {
    main->pageName().setText(partnerPresent_ ? partnerName : partnerName + text("userDetail.userOffline"));
}

// Only the private partner matters here. Others leaving, and anyone leaving during a public chat,
// change nothing on this page.
void ChatViewMediator::userRemoved(const QString& userID) {
    if (publicChat_ || userID != partnerId) return;
    partnerPresent_ = false;
    applyEnabling();
    setTitle();
}

void ChatViewMediator::userAdded(const UserPtr& user) {
    if (publicChat_ || !user || user->userID() != partnerId) return;
    partnerPresent_ = true;
    applyEnabling();
    setTitle();
}

// Return is the main key and Enter the one on the number pad. Both go straight to the send
// handler, so its checks have to hold without the button's help.
void ChatViewMediator::onKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) onSendButtonClick();
}

void ChatViewMediator::onSendButtonClick() {
    // The lock, a send still awaiting its result, or nothing typed: nothing is sent.
    if (locked_ || awaitingResult || !view->sendEnabled()) return;
    const QString message = view->inputText();
    // Trimming serves only the test: blanks alone aren't sent, but a text with blanks around it
    // goes out as typed.
    if (message.trimmed().isEmpty()) return;
    // Set before the service is called, because the result handlers ignore a result that arrives
    // while nothing is awaited.
    awaitingResult = true;
    view->setInputEnabled(false);
    view->setSendEnabled(false);

    // Taken once, so that the time and the zone offset below describe the same moment.
    const QDateTime at = QDateTime::currentDateTime();
    ChatMessageVO m;
    m.chatType = publicChat_ ? ChatMessageVO::PUBLIC_CHAT : ChatMessageVO::PRIVATE_CHAT;
    m.fromUserID = userSession->userId();
    const UserPtr& me = users->me();
    m.fromUsername = me ? me->name() : QString();
    m.fromColor = QStringLiteral("0");
    m.fromTime = static_cast<double>(at.toMSecsSinceEpoch());
    // UTC minus local time: west of Greenwich is positive.
    m.fromTimezoneOffset = -at.offsetFromUtc() / 60.0;
    m.fromLang = QStringLiteral("en");
    m.message = message;
    if (publicChat_) {
        m.toUserID = ChatMessageVO::PUBLIC_CHAT_USERID;
        m.toUsername = ChatMessageVO::PUBLIC_CHAT_USERNAME;
        chatService->sendPublicMessage(m);
    } else {
        m.toUserID = partnerId;
        m.toUsername = partnerName;
        chatService->sendPrivateMessage(m);
    }
}

// The input is cleared only now that the message has gone out. awaitingResult is reset before
// applyEnabling() reads it. A result that arrives when this page awaits none is ignored.
void ChatViewMediator::onSendSucess(const QString&) {
    if (!awaitingResult) return;
    awaitingResult = false;
    view->setInputText(QString());
    view->setSendEnabled(!locked_);
    applyEnabling();
}

// Leaves the typed text in place, so the user can send it again without retyping.
void ChatViewMediator::onSendFailure(const QString&) {
    if (!awaitingResult) return;
    awaitingResult = false;
    view->setSendEnabled(!locked_);
    applyEnabling();
}

// Scrolls to the end plus half a row. With a content height of 900, a visible height of 600 and a
// first row of 40, deltaHeight becomes 20 and the position 900 - 600 + 20 = 320. Content that fits
// isn't scrolled.
void ChatViewMediator::scrollUpdate(double contentHeight, double visibleHeight, double firstRowHeight) {
    if (contentHeight <= visibleHeight) return;
    // Taken from the first usable row height and then kept, so later changes to the first row
    // don't shift the end position.
    if (deltaHeight == 0 && firstRowHeight > 0) deltaHeight = firstRowHeight / 2;
    view->setScrollPosition(contentHeight - visibleHeight + deltaHeight);
}

void ChatViewMediator::onLink(const QString& address) {
    // Only what the sanitiser let through as a link, and only in the system browser.
    if (ChatTextSanitiser::isOpenableLink(address)) runtime->openUrl(QUrl(address));
}

// The signal's argument is ignored and the current layout asked instead. Turning away from
// landscape needs nothing here.
void ChatViewMediator::adjustForScreenRotation(bool) {
    if (!main->isTabletLandscape()) return;
    // Over the split page already (in its pane), the same details are not recorded twice.
    const PageDetails shown = userUISession->currentPageDetails();
    // A new split page is pushed only when replacePageDetails() returns false.
    if (!userUISession->replacePageDetails(PagesENUM::SPLITCHAT, shown))
        userUISession->pushPage(PagesENUM::SPLITCHAT, shown);
}
