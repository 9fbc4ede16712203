/*
 * Lets a test work a chat page from both ends without a server or a screen. ChatPages puts
 * RecordingChatService into the injector and then looks up the models, so what a page sends ends
 * up in the service's list, and the test answers by dispatching the success or failure signal
 * itself. Incoming messages are written straight into the chat model that the pages read. The fake
 * views keep what a mediator sets in plain fields and own the signals it listens to, so a test
 * reads the fields and fires the signals. ChatFixture joins this to GoogleTest and stops a test
 * whose wiring is incomplete.
 */
#pragma once
// The whole wiring on the fake runtime, a chat service that records what the pages send, fake
// views of the three chat pages, and helpers that fill the session and chat models as the
// server's messages would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>
#include <vector>

#include "core/services/IChatMessageService.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "model/chat/IChatMessagesSession.h"
#include "qv/di/EventBus.h"
#include "support/PageContext.h"
#include "view/navigation/pages/chat/IChatView.h"
#include "view/navigation/pages/chatrooms/ChatListRow.h"
#include "view/navigation/pages/chatrooms/ChatRoomsList.h"
#include "view/navigation/pages/chatrooms/IChatRoomsView.h"
#include "view/navigation/pages/selectparticipant/ISelectParticipantView.h"
#include "view/navigation/pages/selectparticipant/SelectParticipantList.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives. A failed comparison then prints readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Sending only stores the message and reports no result. A page that has sent something therefore
// keeps waiting until the test dispatches success or failure, which lets a test look at the state
// in between.
class RecordingChatService : public IChatMessageService {
public:
    struct Sent {
        bool isPublic;
        ChatMessageVO message;
    };
    std::vector<Sent> sent;

    SendMessageOnSuccessSignal& sendMessageOnSuccessSignal() override { return success; }
    SendMessageOnFailureSignal& sendMessageOnFailureSignal() override { return failure; }
    void setupMessageSenderReceiver() override {}
    void getPublicChatMessages() override {}
    void sendPublicMessage(const ChatMessageVO& m) override { sent.push_back({true, m}); }
    void sendPrivateMessage(const ChatMessageVO& m) override { sent.push_back({false, m}); }
    void sendWelcomeMessage() override {}

    SendMessageOnSuccessSignal success;
    SendMessageOnFailureSignal failure;
};

class FakeChatRoomsView : public QObject, public IChatRoomsView {
public:
    // Null until the mediator calls setList(); the view does not own it. title() and badge() may
    // be called only after that.
    ChatRoomsList* rows = nullptr;
    int selected = -1;
    int disposed = 0;
    ChatRoomSelectionSignal selection;

    void dispose() override { ++disposed; }
    void setList(ChatRoomsList* r) override { rows = r; }
    int selectedIndex() const override { return selected; }
    void setSelectedIndex(int i) override { selected = i; }
    ChatRoomSelectionSignal& selectionChangeSignal() override { return selection; }
    // A tap, as the layout reports it.
    void tap(int i) {
        // Stored before the signal goes out, so a handler that asks selectedIndex() gets the new
        // row.
        selected = i;
        selection.dispatch(i);
    }
    QString title(int i) const { return rows->drawnAt(i).title; }
    // Empty when the badge is hidden, whatever text it still holds, so a test compares one string
    // and not a flag as well.
    QString badge(int i) const {
        const ChatRoomsItemRenderer& d = rows->drawnAt(i);
        return d.badgeVisible ? d.badge : QString();
    }
};

class FakeChatView : public QObject, public IChatView {
public:
    ChatMessages* messages = nullptr;
    QString input;
    bool inputOn = false;
    bool sendOn = false;
    // Stays at -1 until the page scrolls, which lets a test tell no scrolling from scrolling to 0.
    double scroll = -1;
    int disposed = 0;
    ChatSendClickSignal sendClick;
    ChatKeyDownSignal keyDown;
    ChatListUpdateSignal listUpdate;
    ChatLinkSignal link;

    void dispose() override { ++disposed; }
    void setMessages(ChatMessages* m) override { messages = m; }
    QString inputText() const override { return input; }
    void setInputText(const QString& t) override { input = t; }
    bool inputEnabled() const override { return inputOn; }
    void setInputEnabled(bool e) override { inputOn = e; }
    bool sendEnabled() const override { return sendOn; }
    void setSendEnabled(bool e) override { sendOn = e; }
    void setScrollPosition(double y) override { scroll = y; }
    ChatSendClickSignal& sendClickSignal() override { return sendClick; }
    ChatKeyDownSignal& keyDownSignal() override { return keyDown; }
    ChatListUpdateSignal& listUpdateSignal() override { return listUpdate; }
    ChatLinkSignal& linkSignal() override { return link; }
    // What a user does: types, then taps send (a disabled button takes no tap).
    void type(const QString& t) {
        // Replaces the whole text and does not append to it. While the input is disabled the call
        // has no effect, so a test should make sure of inputOn first.
        if (inputOn) input = t;
    }
    void tapSend() {
        // Holds back as a disabled button does. A test that wants to check the page's own guard
        // dispatches sendClick directly.
        if (sendOn) sendClick.dispatch();
    }
};

class FakeSelectParticipantView : public QObject, public ISelectParticipantView {
public:
    SelectParticipantList* users = nullptr;
    int disposed = 0;
    ParticipantPickSignal pick;

    void dispose() override { ++disposed; }
    void setList(SelectParticipantList* u) override { users = u; }
    ParticipantPickSignal& selectionChangeSignal() override { return pick; }
    // Names in the order of the list, or an empty vector as long as no list has been set.
    std::vector<QString> names() const {
        std::vector<QString> out;
        if (users)
            for (const UserPtr& u : users->users()) out.push_back(u->name());
        return out;
    }
};

struct ChatPages : PageContext {
    // The id given to the session, to the user from addMe() and to the local side of private
    // messages. They have to agree for the pages to treat that user as the local one.
    static inline const QString kLocalId = QStringLiteral("me-1");

    std::shared_ptr<IChatMessagesSession> chat;
    std::shared_ptr<RecordingChatService> service;
    std::shared_ptr<qv::di::EventBus> bus;
    // The "changeView" events the pages sent.
    std::vector<SplitViewEvent> splitEvents;

    ChatPages() {
        // Comes first, so that the lookups below and the pages opened later find the recording
        // service.
        service = replaceService<IChatMessageService, RecordingChatService>();
        chat = ctx.injector().get<IChatMessagesSession>();
        bus = ctx.injector().get<qv::di::EventBus>();
        // A constructor cannot use ASSERT, so missing parts are passed over here and reported by
        // ready() in the fixture's SetUp.
        if (session) session->setUserId(kLocalId);
        englishTexts();
        if (bus)
            bus->on(SplitViewEvent::CHANGE_VIEW).add([this](const QString&, const QVariant& v) {
                splitEvents.push_back(v.value<SplitViewEvent>());
            });
        phone();
    }
    bool ready() const { return started() && chat && service && bus; }

    UserPtr addMe(const QString& role = User::VIEWER) { return add(kLocalId, QStringLiteral("Me"), role); }

    static ChatMessageVO record(const QString& fromId, const QString& fromName, const QString& text,
                                const QString& toId = ChatMessageVO::PUBLIC_CHAT_USERID,
                                const QString& toName = ChatMessageVO::PUBLIC_CHAT_USERNAME) {
        ChatMessageVO r;
        r.chatType =
            toId == ChatMessageVO::PUBLIC_CHAT_USERID ? ChatMessageVO::PUBLIC_CHAT : ChatMessageVO::PRIVATE_CHAT;
        r.fromUserID = fromId;
        r.fromUsername = fromName;
        r.fromColor = QStringLiteral("0");
        // A fixed time keeps the tests independent of the clock. All records share it, so their
        // order comes from the order in which they are filed.
        r.fromTime = 1798570000000.0;
        r.fromTimezoneOffset = 0;
        r.fromLang = QStringLiteral("en");
        r.message = text;
        r.toUserID = toId;
        r.toUsername = toName;
        return r;
    }
    // A public message as the chat receiver files it.
    void publicMessage(const QString& fromId, const QString& fromName, const QString& text) {
        chat->publicChat().newChatMessage(record(fromId, fromName, text));
    }
    // A private message from a partner, or the server's echo of ours to that partner.
    void privateFrom(const QString& partnerId, const QString& partnerName, const QString& text) {
        // Filed under the partner, who is also the sender; the local user is the recipient.
        chat->newPrivateMessage(partnerId, partnerName, record(partnerId, partnerName, text, kLocalId, "Me"));
    }
    void privateEcho(const QString& partnerId, const QString& partnerName, const QString& text) {
        // Filed under the partner as well, although the sender is now the local user. Both
        // directions thus end up in one conversation.
        chat->newPrivateMessage(partnerId, partnerName, record(kLocalId, "Me", text, partnerId, partnerName));
    }
    QString title() const { return parts->pageName().text(); }
};

struct ChatFixture : ::testing::Test, ChatPages {
    void SetUp() override { ASSERT_TRUE(ready()); }
};
