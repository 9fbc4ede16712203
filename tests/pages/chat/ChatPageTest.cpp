// The chat page through its mediator, on a fake view.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ChatFixture.h"
#include "core/services/ChatMessageReceiver.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

struct ChatPage : ChatFixture {
    FakeChatView view;
    bool open = false;

    void start(const PageDetails& details) {
        // The page and its details are pushed before the view is added, so they are already
        // current when the mediator starts on the view.
        ui->pushPage(PagesENUM::CHAT, details);
        ctx.mediators().viewAdded(&view);
        open = true;
    }
    void stop() {
        ctx.mediators().viewRemoved(&view);
        open = false;
    }
    void TearDown() override {
        // A test that calls stop() itself must not have its view removed a second time.
        if (open) stop();
    }
    ChatListRowPtr publicRow() {
        auto r = std::make_shared<ChatListRow>();
        r->name = "Public chat";
        r->publicChat = true;
        // The public chat has no partner, so the user is null.
        r->user = std::shared_ptr<User>();
        r->chatMessages = &chat->publicChat();
        return r;
    }
    ChatListRowPtr privateRow(const QString& id, const QString& name, const UserPtr& user, bool online) {
        // Returns the conversation of this id and makes one if there is none, so building a row
        // can add a conversation to the model.
        auto c = chat->getPrivateMessages(id, name);
        auto r = std::make_shared<ChatListRow>();
        r->name = name;
        r->user = user;
        r->userID = id;
        r->online = online;
        // An address inside the conversation, which is why the row carries the conversation itself
        // in the next line.
        r->chatMessages = &c->privateChat();
        r->conversation = c;
        return r;
    }
};

TEST_F(ChatPage, TheOutgoingRecord) {
    const UserPtr me = addMe();
    me->setName("Maria Souza");
    const UserPtr ana = add("a", "Ana");
    start(PageDetails(publicRow()));
    view.type("  <b>hi</b> & bye ");
    // Taken just before and just after the send, so the record's time can be checked as lying
    // between the two without a fixed clock.
    const double before = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
    view.tapSend();
    const double after = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
    ASSERT_EQ(service->sent.size(), 1u);
    EXPECT_TRUE(service->sent[0].isPublic);
    const QVariantMap o = service->sent[0].message.toObj();
    EXPECT_EQ(o.value("chatType").toString(), "PUBLIC_CHAT");
    EXPECT_EQ(o.value("fromUserID").toString(), kLocalId);
    EXPECT_EQ(o.value("fromUsername").toString(), "Maria Souza");
    EXPECT_EQ(o.value("fromColor").toString(), "0");
    const double at = o.value("fromTime").toDouble();
    EXPECT_GE(at, before);
    EXPECT_LE(at, after);
    // This test runs at UTC-3 (its CTest environment): UTC minus local time is +180 minutes.
    EXPECT_EQ(o.value("fromTimezoneOffset").toDouble(), 180.0);
    EXPECT_EQ(o.value("fromLang").toString(), "en");
    // Exactly as typed: not trimmed, not escaped.
    EXPECT_EQ(o.value("message").toString(), "  <b>hi</b> & bye ");
    EXPECT_EQ(o.value("toUserID").toString(), "public_chat_userid");
    EXPECT_EQ(o.value("toUsername").toString(), "public_chat_username");
    // The ten fields checked above are all there is; a field added to the record by mistake fails
    // here.
    EXPECT_EQ(o.size(), 10);
    // Nothing is added locally: the server's echo shows it.
    EXPECT_EQ(chat->publicChat().count(), 0);
    stop();

    // The same view now opens on a user and not on a row. The send above switched the input off,
    // so type() works here only because opening the page switches it on again.
    start(PageDetails(ana));
    view.type("private");
    view.tapSend();
    ASSERT_EQ(service->sent.size(), 2u);
    EXPECT_FALSE(service->sent[1].isPublic);
    const QVariantMap p = service->sent[1].message.toObj();
    EXPECT_EQ(p.value("chatType").toString(), "PRIVATE_CHAT");
    EXPECT_EQ(p.value("toUserID").toString(), "a");
    EXPECT_EQ(p.value("toUsername").toString(), "Ana");
}

// Whether the input and the send button take input, by the chat lock, the local user's role and
// the partner's presence.
struct EnableCase {
    const char* what;
    bool publicChat;
    bool publicLock;
    bool privateLock;
    bool meLocked;
    const char* role;
    bool presenter;
    bool partnerPresent;
    // Kept apart from send because the two can differ: with an absent partner and no lock, the
    // input is off and the button stays on.
    bool input;
    bool send;
};

class Enabling : public ChatPage, public testing::WithParamInterface<EnableCase> {};

// The settings and the users are in place before the page opens, so this covers the state at
// opening; the tests below cover changes while it is open.
TEST_P(Enabling, ByLockRoleAndPresence) {
    const EnableCase& c = GetParam();
    const UserPtr me = addMe(QString::fromLatin1(c.role));
    me->setLocked(c.meLocked);
    me->setPresenter(c.presenter);
    session->lockSettings()->setDisablePublicChat(c.publicLock);
    session->lockSettings()->setDisablePrivateChat(c.privateLock);
    UserPtr ana;
    // An absent partner is not in the user list and the row's user is null, but the row still
    // carries the id "a".
    if (c.partnerPresent) ana = add("a", "Ana");
    start(c.publicChat ? PageDetails(publicRow()) : PageDetails(privateRow("a", "Ana", ana, c.partnerPresent)));
    EXPECT_EQ(view.inputOn, c.input) << c.what;
    EXPECT_EQ(view.sendOn, c.send) << c.what;
}

// A lock takes effect when it is the lock of this kind of chat, the local user is locked, and that
// user is neither moderator nor presenter. Changing one of these at a time shows it: the locked
// viewer gets false and false, while the same row with MODERATOR or with presenter set gets true
// and true.
const EnableCase enableCases[] = {
    {"public, no lock", true, false, false, false, "VIEWER", false, true, true, true},
    {"public lock, viewer not locked", true, true, false, false, "VIEWER", false, true, true, true},
    {"public lock, locked viewer", true, true, false, true, "VIEWER", false, true, false, false},
    {"public lock, locked moderator", true, true, false, true, "MODERATOR", false, true, true, true},
    {"public lock, locked presenter", true, true, false, true, "VIEWER", true, true, true, true},
    {"private lock does not touch the public chat", true, false, true, true, "VIEWER", false, true, true, true},
    {"private, no lock", false, false, false, false, "VIEWER", false, true, true, true},
    {"public lock does not touch private chats", false, true, false, true, "VIEWER", false, true, true, true},
    {"private lock, locked viewer", false, false, true, true, "VIEWER", false, true, false, false},
    {"private lock, locked moderator", false, false, true, true, "MODERATOR", false, true, true, true},
    {"partner absent: nothing to type", false, false, false, false, "VIEWER", false, false, false, true},
    {"partner absent and locked", false, false, true, true, "VIEWER", false, false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Table, Enabling, testing::ValuesIn(enableCases));

TEST_F(ChatPage, TheLockSignalSwitchesSendingAtOnce) {
    const UserPtr me = addMe();
    me->setLocked(true);
    session->lockSettings()->setDisablePublicChat(true);
    start(PageDetails(publicRow()));
    ASSERT_FALSE(view.sendOn);
    // Only the signal is dispatched; the stored setting still says locked. The page has to follow
    // the value it is sent.
    session->lockSettings()->disablePublicChatSignal().dispatch(false);
    EXPECT_TRUE(view.inputOn);
    EXPECT_TRUE(view.sendOn);
    view.type("x");
    // The private lock is not this page's.
    session->lockSettings()->disablePrivateChatSignal().dispatch(true);
    EXPECT_TRUE(view.sendOn);
    session->lockSettings()->disablePublicChatSignal().dispatch(true);
    EXPECT_FALSE(view.inputOn);
    EXPECT_FALSE(view.sendOn);
    // Neither the button nor the Enter key sends while it applies.
    view.sendClick.dispatch();
    // This and the click above go straight to the signals, past the fake's own check for a
    // disabled button, so it is the page that has to refuse.
    view.keyDown.dispatch(Qt::Key_Return);
    EXPECT_TRUE(service->sent.empty());
}

TEST_F(ChatPage, SendingAndItsResults) {
    addMe();
    start(PageDetails(publicRow()));
    // An empty or blank input is not sent.
    view.tapSend();
    view.type("   ");
    // Both ways of sending are tried: the button with an empty input, then the Enter key with
    // blanks only.
    view.keyDown.dispatch(Qt::Key_Return);
    EXPECT_TRUE(service->sent.empty());

    view.type("first");
    view.keyDown.dispatch(Qt::Key_Return);
    ASSERT_EQ(service->sent.size(), 1u);
    // No result has been dispatched yet, so the page is still waiting and both controls are off.
    EXPECT_FALSE(view.inputOn);
    EXPECT_FALSE(view.sendOn);
    // A second Enter while the first send awaits its result sends nothing more.
    view.keyDown.dispatch(Qt::Key_Enter);
    view.sendClick.dispatch();
    EXPECT_EQ(service->sent.size(), 1u);
    // Other keys send nothing.
    view.keyDown.dispatch(Qt::Key_A);

    service->success.dispatch("SUCCESSFULLY SENT: [chat.sendPublicMessage].");
    // Success empties the input for the next message. A failure, further down, keeps the text so
    // that it can be sent again without retyping.
    EXPECT_EQ(view.input, "");
    EXPECT_TRUE(view.inputOn);
    EXPECT_TRUE(view.sendOn);

    view.type("second");
    view.tapSend();
    service->failure.dispatch("FAILED TO SEND: [chat.sendPublicMessage]:");
    EXPECT_EQ(view.input, "second");
    EXPECT_TRUE(view.inputOn);
    EXPECT_TRUE(view.sendOn);
    view.tapSend();
    // Three in all: "first", "second" and "second" once more after the failure. The blank inputs,
    // the repeated Enter and the other key have added none.
    EXPECT_EQ(service->sent.size(), 3u);
    EXPECT_EQ(service->sent[2].message.message, "second");
}

TEST_F(ChatPage, ALockDuringASendLeavesBothDisabled) {
    addMe()->setLocked(true);
    start(PageDetails(publicRow()));
    view.type("x");
    view.tapSend();
    // The lock arrives between the send and its result. The success that follows would normally
    // switch both controls on again, and must not do so while the lock applies.
    session->lockSettings()->disablePublicChatSignal().dispatch(true);
    service->success.dispatch("ok");
    EXPECT_FALSE(view.inputOn);
    EXPECT_FALSE(view.sendOn);
    // By now the send is finished, so lifting the lock is enough to enable both.
    session->lockSettings()->disablePublicChatSignal().dispatch(false);
    EXPECT_TRUE(view.inputOn);
    EXPECT_TRUE(view.sendOn);
}

TEST_F(ChatPage, ThePartnerLeavesAndReturns) {
    addMe();
    const UserPtr ana = add("a", "Ana");
    start(PageDetails(ana));
    EXPECT_EQ(title(), "Ana");
    EXPECT_TRUE(view.inputOn);
    users->removeUser("a");
    EXPECT_EQ(title(), "Ana (offline)");
    EXPECT_FALSE(view.inputOn);
    // Neither an unknown id leaving nor another user joining may be taken for the partner.
    users->removeUser("zz");
    add("b", "Bruno");
    EXPECT_FALSE(view.inputOn);
    // She is added anew under the same id, and the page takes her back as its partner.
    add("a", "Ana");
    EXPECT_EQ(title(), "Ana");
    EXPECT_TRUE(view.inputOn);
}

TEST_F(ChatPage, ARowOpensItsConversationAndResetsItsCount) {
    addMe();
    const UserPtr ana = add("a", "Ana");
    privateFrom("a", "Ana", "one");
    privateFrom("a", "Ana", "two");
    const auto row = privateRow("a", "Ana", ana, true);
    // Makes sure there is something to reset; otherwise the zero after opening would prove
    // nothing.
    ASSERT_EQ(row->chatMessages->newMessages(), 2u);
    start(PageDetails(row));
    EXPECT_EQ(view.messages, row->chatMessages);
    EXPECT_EQ(row->chatMessages->newMessages(), 0u);
    EXPECT_EQ(title(), "Ana");
    EXPECT_FALSE(parts->backBtn().visible());
    EXPECT_TRUE(parts->profileBtn().visible());
    // Messages that arrive while it is shown count until the page is left.
    privateFrom("a", "Ana", "three");
    EXPECT_EQ(view.messages->count(), 3);
    EXPECT_EQ(row->chatMessages->newMessages(), 1u);
    stop();
    // The message that came in while the page was open has been seen, so leaving the page clears
    // it from the count.
    EXPECT_EQ(row->chatMessages->newMessages(), 0u);
    EXPECT_EQ(view.disposed, 1);
}

TEST_F(ChatPage, AUserOpensAnEmptyConversationWithoutResettingIt) {
    addMe();
    const UserPtr ana = add("a", "Ana");
    const UserPtr bruno = add("b", "Bruno");
    privateFrom("a", "Ana", "one");
    const int before = chat->privateChats().count();
    start(PageDetails(bruno));
    // Opening the page on a user without a conversation creates one.
    EXPECT_EQ(chat->privateChats().count(), before + 1);
    EXPECT_EQ(view.messages, &chat->getPrivateMessages("b", "Bruno")->privateChat());
    EXPECT_EQ(view.messages->count(), 0);
    stop();
    start(PageDetails(ana));
    // Opened through a user, the page leaves the unread count alone; opened through a row, as in
    // the test above, it sets it to 0.
    EXPECT_EQ(view.messages->newMessages(), 1u);
}

TEST_F(ChatPage, ARowWhosePartnerHasLeftStillOpensItsConversation) {
    addMe();
    privateFrom("c", "Carla", "before she left");
    // The chat rooms page made this row while Carla was absent: no user.
    const auto row = privateRow("c", "Carla", nullptr, false);
    start(PageDetails(row));
    EXPECT_EQ(view.messages, row->chatMessages);
    EXPECT_EQ(view.messages->count(), 1);
    EXPECT_EQ(title(), "Carla (offline)");
    EXPECT_FALSE(view.inputOn);
    // She returns: the page knows her by the row's id, and writes to her.
    add("c", "Carla");
    EXPECT_EQ(title(), "Carla");
    // An ASSERT, because with the input off type() would do nothing and the checks below would
    // fail for a misleading reason.
    ASSERT_TRUE(view.inputOn);
    view.type("welcome back");
    view.tapSend();
    ASSERT_EQ(service->sent.size(), 1u);
    EXPECT_EQ(service->sent[0].message.toUserID, "c");
    EXPECT_EQ(service->sent[0].message.toUsername, "Carla");
}

TEST_F(ChatPage, TheOfflineTextIsAddedOnce) {
    addMe();
    auto row = privateRow("c", "Carla", nullptr, false);
    // The row's name already has the ending, and the partner is absent. The title must not become
    // "Carla (offline) (offline)".
    row->name = "Carla (offline)";
    start(PageDetails(row));
    EXPECT_EQ(title(), "Carla (offline)");
}

TEST_F(ChatPage, TheOpenChatFollowsItsConversationAfterTheHistoryRefillsIt) {
    addMe();
    publicMessage("x", "Welcome", "local welcome");
    start(PageDetails(publicRow()));
    // Kept to show later that the history fills the same object again. The view holds a raw
    // pointer, so a new object would leave the open page on the old one.
    ChatMessages* shown = view.messages;
    ASSERT_EQ(shown->count(), 1);

    QJsonArray history;
    for (const char* text : {"old one", "old two"}) {
        const ChatMessageVO r = record("a", "Ana", QString::fromLatin1(text));
        history.append(QJsonObject::fromVariantMap(r.toObj()));
    }
    ChatMessageReceiver receiver(session, chat);
    // The history travels as a JSON array written into the string "msg", not as a nested array.
    receiver.onMessage("ChatRequestMessageHistoryReply",
                       {{"msg", QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact))}});
    EXPECT_EQ(view.messages, shown);
    // Two and not three: the history replaces the local welcome message.
    ASSERT_EQ(view.messages->count(), 2);
    EXPECT_EQ(view.messages->messages()[1].senderText, "old two");
    publicMessage("a", "Ana", "new");
    EXPECT_EQ(view.messages->count(), 3);
}

TEST_F(ChatPage, ScrollingBringsTheEndIntoView) {
    addMe();
    start(PageDetails(publicRow()));
    // The arguments are the height of the content, the visible height and the height of the first
    // row.
    view.listUpdate.dispatch(300, 400, 60);
    EXPECT_EQ(view.scroll, -1);  // everything fits
    view.listUpdate.dispatch(1000, 400, 60);
    // 1000 - 400 leaves 600 to scroll, and half of the first row's 60 adds 30.
    EXPECT_EQ(view.scroll, 630);
    // Half the first row's height is taken once.
    view.listUpdate.dispatch(1200, 400, 80);
    // 1200 - 400 + 30 = 830. The 30 from the earlier update is kept; taking half of the new 80
    // would give 840.
    EXPECT_EQ(view.scroll, 830);
}

TEST_F(ChatPage, OnlyWebLinksOpenAndOnlyInTheBrowser) {
    addMe();
    start(PageDetails(publicRow()));
    // Four different schemes, of which only https may reach the runtime, whose list of opened
    // addresses is checked below.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "https://example.org/a", "data:text/html,x"})
        view.link.dispatch(QString::fromLatin1(link));
    ASSERT_EQ(runtime->opened.size(), 1u);
    EXPECT_EQ(runtime->opened[0], QUrl("https://example.org/a"));
}

TEST_F(ChatPage, LandscapeAsksForTheSplitPageWithTheSameDetails) {
    addMe();
    const UserPtr ana = add("a", "Ana");
    start(PageDetails(ana));
    EXPECT_EQ(pages().back(), PagesENUM::CHAT);
    landscape();
    EXPECT_EQ(pages().back(), PagesENUM::SPLITCHAT);
    // The user travels along in the details, so the split page can go on with the same
    // conversation.
    EXPECT_EQ(ui->currentPageDetails().user(), ana);
}

}  // namespace
