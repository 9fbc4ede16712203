// The chat rooms page through its mediator, on a fake view.
#include "ChatFixture.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/TransitionAnimationENUM.h"

namespace {

struct ChatRoomsPage : ChatFixture {
    FakeChatRoomsView view;
    bool open = false;

    void start() {
        ctx.mediators().viewAdded(&view);
        open = true;
    }
    void TearDown() override {
        if (open) ctx.mediators().viewRemoved(&view);
    }
    std::vector<QString> titles() const {
        std::vector<QString> out;
        for (int i = 0; i < view.rows->count(); ++i) out.push_back(view.title(i));
        return out;
    }
    ChatListRowPtr row(int i) const { return view.rows->rowAt(i); }
};

TEST_F(ChatRoomsPage, RowsAndTheirKindsInOrder) {
    addMe();
    add("a", "Ana");
    add("b", "Bruno");
    privateFrom("a", "Ana", "hi");
    chat->getPrivateMessages("b", "Bruno");  // opened, never written to
    privateFrom("c", "Carla", "bye");        // Carla is not in the meeting
    start();

    EXPECT_EQ(titles(), (std::vector<QString>{"Public chat", "Ana", "Carla (offline)", "+New private chat"}));
    EXPECT_EQ(title(), "Chat (3)");
    // The public row: a user member present and empty; the new-chat row: none at all.
    ASSERT_TRUE(row(0)->user.has_value());
    EXPECT_EQ(*row(0)->user, nullptr);
    EXPECT_TRUE(row(0)->publicChat);
    EXPECT_EQ(row(0)->chatMessages, &chat->publicChat());
    EXPECT_FALSE(row(3)->user.has_value());
    EXPECT_TRUE(row(3)->button);
    // Private rows: the partner as listed when the row was made, its id and presence.
    EXPECT_EQ(*row(1)->user, users->getUser("a"));
    EXPECT_EQ(row(1)->userID, "a");
    EXPECT_TRUE(row(1)->online);
    EXPECT_EQ(*row(2)->user, nullptr);
    EXPECT_EQ(row(2)->userID, "c");
    EXPECT_FALSE(row(2)->online);
    EXPECT_FALSE(chat->getPrivateMessages("c", "Carla")->userOnline());
    // The shell, and the page recorded on the stack.
    EXPECT_FALSE(parts->backBtn().visible());
    EXPECT_TRUE(parts->profileBtn().visible());
    EXPECT_EQ(pages().back(), PagesENUM::CHATROOMS);
}

TEST_F(ChatRoomsPage, AMeetingWithoutPrivateMessagesShowsTwoRows) {
    addMe();
    start();
    EXPECT_EQ(titles(), (std::vector<QString>{"Public chat", "+New private chat"}));
    EXPECT_EQ(title(), "Chat (1)");
}

TEST_F(ChatRoomsPage, PrivateMessagesAddOneRowPerPartnerBeforeTheNewChatRow) {
    addMe();
    add("a", "Ana");
    add("b", "Bruno");
    chat->getPrivateMessages("b", "Bruno");
    start();

    privateFrom("a", "Ana", "one");
    privateFrom("a", "Ana", "two");
    EXPECT_EQ(titles(), (std::vector<QString>{"Public chat", "Ana", "+New private chat"}));
    EXPECT_EQ(view.badge(1), "2");
    EXPECT_EQ(title(), "Chat (2)");

    // Our own message to Bruno, echoed by the server, adds his row.
    privateEcho("b", "Bruno", "hello");
    EXPECT_EQ(titles(), (std::vector<QString>{"Public chat", "Ana", "Bruno", "+New private chat"}));
    EXPECT_EQ(title(), "Chat (3)");

    // A partner who has left adds no row while the page lives.
    users->removeUser("b");
    privateFrom("z", "Zoe", "late");
    EXPECT_EQ(view.rows->count(), 4);
}

TEST_F(ChatRoomsPage, BadgesFollowUnreadCounts) {
    addMe();
    add("a", "Ana");
    publicMessage("a", "Ana", "one");
    publicMessage("a", "Ana", "two");
    privateFrom("a", "Ana", "psst");
    start();
    EXPECT_EQ(view.badge(0), "2");
    EXPECT_EQ(view.badge(1), "1");
    EXPECT_EQ(view.badge(2), "");

    publicMessage("a", "Ana", "three");
    EXPECT_EQ(view.badge(0), "3");
    // Opening a conversation (the chat page) resets its count; the list shows it when next drawn.
    chat->publicChat().resetNewMessages();
    privateFrom("a", "Ana", "again");
    EXPECT_EQ(view.badge(0), "");
    EXPECT_EQ(view.badge(1), "2");
}

TEST_F(ChatRoomsPage, OfflineTextFollowsThePartner) {
    addMe();
    add("a", "Ana");
    privateFrom("a", "Ana", "hi");
    start();
    users->removeUser("a");
    EXPECT_EQ(view.title(1), "Ana (offline)");
    EXPECT_FALSE(row(1)->online);
    add("a", "Ana");
    EXPECT_EQ(view.title(1), "Ana");
    EXPECT_EQ(view.title(0), "Public chat");
}

TEST_F(ChatRoomsPage, TapsOnAPhonePushPages) {
    addMe();
    add("a", "Ana");
    privateFrom("a", "Ana", "hi");
    start();

    view.tap(1);
    ASSERT_EQ(pages().back(), PagesENUM::CHAT);
    EXPECT_EQ(ui->currentPageDetails().chatListRow(), row(1));
    ui->popPage();
    view.tap(2);
    ASSERT_EQ(pages().back(), PagesENUM::SELECT_PARTICIPANT);
    EXPECT_EQ(ui->currentPageDetails().chatListRow(), row(2));
    EXPECT_TRUE(splitEvents.empty());
    // A selection that leaves no row selected does nothing.
    ui->popPage();
    const auto before = pages();
    view.tap(-1);
    EXPECT_EQ(pages(), before);
}

// Where the page starts in landscape, by the page details: which row is selected and what the
// right pane is asked to show.
struct StartCase {
    const char* what;
    int details;  // 0 none, 1 empty text, 2 Ana as a user, 3 Bruno as a user (no row), 4 the new-chat row,
                  // 5 Ana's row, 6 a public row
    int selected;
    const char* rightPane;  // the view class asked for, "" for none
    const char* paneUser;   // the user id the pane's details name, "" for a row or none
};

class LandscapeStart : public ChatRoomsPage, public testing::WithParamInterface<StartCase> {};

TEST_P(LandscapeStart, SelectsByTheDetails) {
    const StartCase& c = GetParam();
    addMe();
    const UserPtr ana = add("a", "Ana");
    const UserPtr bruno = add("b", "Bruno");
    privateFrom("a", "Ana", "hi");
    landscape();
    PageDetails details;
    auto row = std::make_shared<ChatListRow>();
    switch (c.details) {
    case 1: details = PageDetails(QString()); break;
    case 2: details = PageDetails(ana); break;
    case 3: details = PageDetails(bruno); break;
    case 4:
        row->button = true;
        details = PageDetails(row);
        break;
    case 5:
        row->userID = "a";
        row->name = "Ana";
        row->user = ana;
        details = PageDetails(row);
        break;
    case 6:
        row->publicChat = true;
        row->user = std::shared_ptr<User>();
        details = PageDetails(row);
        break;
    default: break;
    }
    ui->pushPage(PagesENUM::SPLITCHAT, details);
    start();

    EXPECT_EQ(view.selected, c.selected) << c.what;
    if (std::string(c.rightPane).empty()) {
        EXPECT_TRUE(splitEvents.empty()) << c.what;
        return;
    }
    ASSERT_EQ(splitEvents.size(), 1u) << c.what;
    EXPECT_EQ(splitEvents[0].viewClass, QString::fromLatin1(c.rightPane)) << c.what;
    if (std::string(c.paneUser).empty()) {
        ASSERT_TRUE(splitEvents[0].details.chatListRow()) << c.what;
        if (c.selected >= 0) {
            EXPECT_EQ(splitEvents[0].details.chatListRow(), this->row(c.selected)) << c.what;
        }
    } else {
        ASSERT_TRUE(splitEvents[0].details.user()) << c.what;
        EXPECT_EQ(splitEvents[0].details.user()->userID(), QString::fromLatin1(c.paneUser)) << c.what;
    }
    EXPECT_EQ(pages().back(), PagesENUM::SPLITCHAT) << c.what;
}

const StartCase startCases[] = {
    {"no details: the public chat", 0, 0, "ChatView", ""},
    {"the menu's empty text: the public chat", 1, 0, "ChatView", ""},
    {"a user with a row selects it", 2, 1, "ChatView", ""},
    {"a user without a row: a chat without messages yet", 3, -1, "ChatView", "b"},
    {"the new-chat row: the participant choice, nothing selected", 4, -1, "SelectParticipantView", ""},
    {"a private row selects its partner's row", 5, 1, "ChatView", ""},
    {"the public row", 6, 0, "ChatView", ""},
};
INSTANTIATE_TEST_SUITE_P(Table, LandscapeStart, testing::ValuesIn(startCases));

TEST_F(ChatRoomsPage, InLandscapeTheChatOnShowGetsNoBadge) {
    addMe();
    add("a", "Ana");
    add("b", "Bruno");
    privateFrom("a", "Ana", "hi");
    landscape();
    ui->pushPage(PagesENUM::SPLITCHAT);
    start();
    // The public chat is on show: its messages leave no badge.
    ASSERT_EQ(view.selected, 0);
    ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(row(0)));
    publicMessage("b", "Bruno", "public");
    EXPECT_EQ(view.badge(0), "");

    // Ana's chat on show, Bruno's row added later: Ana's messages keep her row selected, unbadged.
    view.tap(1);
    ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(row(1)));
    privateFrom("b", "Bruno", "psst");
    ASSERT_EQ(titles(), (std::vector<QString>{"Public chat", "Ana", "Bruno", "+New private chat"}));
    view.selected = 2;
    privateFrom("a", "Ana", "more");
    EXPECT_EQ(view.selected, 1);
    EXPECT_EQ(view.badge(1), "");
    EXPECT_EQ(view.badge(2), "1");
    // In landscape the page never pushes a page over the split page.
    EXPECT_EQ(pages().back(), PagesENUM::SPLITCHAT);
}

TEST_F(ChatRoomsPage, NewChatInLandscapeSelectsThePickedParticipantsRow) {
    addMe();
    const UserPtr ana = add("a", "Ana");
    const UserPtr bruno = add("b", "Bruno");
    privateFrom("a", "Ana", "hi");
    landscape();
    ui->pushPage(PagesENUM::SPLITCHAT);
    start();
    splitEvents.clear();

    view.tap(2);
    ASSERT_EQ(splitEvents.size(), 1u);
    EXPECT_EQ(splitEvents[0].viewClass, "SelectParticipantView");
    EXPECT_EQ(view.selected, -1);

    // The split page records the pick, then the select page's event arrives.
    auto pick = [&](const UserPtr& u) {
        ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(u));
        SplitViewEvent e;
        e.viewClass = "ChatView";
        e.details = PageDetails(u);
        bus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(e));
    };
    pick(ana);
    EXPECT_EQ(view.selected, 1);
    // It listened for that one event only.
    view.selected = 0;
    pick(ana);
    EXPECT_EQ(view.selected, 0);

    view.tap(2);
    pick(bruno);
    EXPECT_EQ(view.selected, -1);
}

TEST_F(ChatRoomsPage, TurningToLandscapeOpensTheSplitPage) {
    addMe();
    start();
    ASSERT_EQ(pages().back(), PagesENUM::CHATROOMS);
    landscape();
    EXPECT_EQ(pages().back(), PagesENUM::SPLITCHAT);
    // Turning back is the split page's business.
    const auto before = pages();
    phone();
    EXPECT_EQ(pages(), before);
}

TEST_F(ChatRoomsPage, EndingTakesBackEverySubscription) {
    addMe();
    add("a", "Ana");
    privateFrom("a", "Ana", "hi");
    start();
    ctx.mediators().viewRemoved(&view);
    open = false;
    EXPECT_EQ(view.disposed, 1);
    EXPECT_EQ(view.rows, nullptr);
    // Nothing follows the model any more: no crash, no page pushed.
    const auto before = pages();
    privateFrom("a", "Ana", "after");
    publicMessage("a", "Ana", "after");
    users->removeUser("a");
    landscape();
    EXPECT_EQ(pages(), before);
}

}  // namespace
