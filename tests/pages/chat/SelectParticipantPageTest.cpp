// The select participant page through its mediator, on a fake view.
#include "ChatFixture.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

// The view is a member, so it is still alive in TearDown when the mediator is removed. The open
// flag limits that removal to tests that called start().
struct SelectPage : ChatFixture {
    FakeSelectParticipantView view;
    bool open = false;

    void start() {
        ctx.mediators().viewAdded(&view);
        open = true;
    }
    void TearDown() override {
        if (open) ctx.mediators().viewRemoved(&view);
    }
};

TEST_F(SelectPage, AloneTheListIsEmpty) {
    addMe();
    start();
    EXPECT_TRUE(view.names().empty());
    EXPECT_EQ(title(), "Select participant");
    EXPECT_FALSE(parts->backBtn().visible());
    EXPECT_TRUE(parts->profileBtn().visible());
}

TEST_F(SelectPage, EveryoneButMeLive) {
    add("a", "Ana");
    addMe();
    add("b", "Bruno");
    privateFrom("b", "Bruno", "we already talk");
    // The guest goes only into the guest list, and the private chat with b already exists: the
    // page must leave the first out and still offer b.
    auto guest = std::make_shared<User>();
    guest->setUserID("g");
    guest->setName("Guest");
    session->guestList()->addUser(guest);
    start();
    // The expected names follow the user list's own order, so the test does not fix a sort. The
    // size check of 2 then shows that a and b, and nobody else, are there.
    std::vector<QString> expected;
    for (const UserPtr& u : users->users())
        if (!u->me()) expected.push_back(u->name());
    EXPECT_EQ(view.names(), expected);
    EXPECT_EQ(view.names().size(), 2u);

    add("c", "Carla");
    expected.push_back("Carla");
    EXPECT_EQ(view.names(), expected);
    users->removeUser("a");
    expected.erase(std::find(expected.begin(), expected.end(), "Ana"));
    EXPECT_EQ(view.names(), expected);
    // Someone the page does not list.
    users->removeUser(kLocalId);
    users->removeUser("nobody");
    EXPECT_EQ(view.names(), expected);
}

TEST_F(SelectPage, APickOpensTheChat) {
    addMe();
    const UserPtr ana = add("a", "Ana");
    start();
    // An index of -1 names no row, so the page history must stay the same across such a pick.
    view.pick.dispatch(-1);
    const auto before = pages();
    view.pick.dispatch(-1);
    EXPECT_EQ(pages(), before);

    view.pick.dispatch(0);
    ASSERT_EQ(pages().back(), PagesENUM::CHAT);
    EXPECT_EQ(ui->currentPageDetails().user(), ana);
    // In portrait the chat is a page of its own and the split panes get no event.
    EXPECT_TRUE(splitEvents.empty());
}

TEST_F(SelectPage, InLandscapeAPickGoesToTheRightPane) {
    addMe();
    const UserPtr ana = add("a", "Ana");
    auto newChat = std::make_shared<ChatListRow>();
    // This same row object is compared after the turn, which shows that the details are handed on
    // and not rebuilt.
    newChat->button = true;
    ui->pushPage(PagesENUM::SELECT_PARTICIPANT, PageDetails(newChat));
    start();
    landscape();
    // Turning asks for the split page with the same details.
    ASSERT_EQ(pages().back(), PagesENUM::SPLITCHAT);
    EXPECT_EQ(ui->currentPageDetails().chatListRow(), newChat);

    view.pick.dispatch(0);
    ASSERT_EQ(splitEvents.size(), 1u);
    EXPECT_EQ(splitEvents[0].viewClass, "ChatView");
    EXPECT_EQ(splitEvents[0].details.user(), ana);
    EXPECT_EQ(pages().back(), PagesENUM::SPLITCHAT);
}

TEST_F(SelectPage, ANameChangeDrawsTheRowsAgain) {
    addMe();
    const UserPtr ana = add("a", "Ana");
    start();
    int changes = 0;
    QObject::connect(view.users, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    ana->setName("Ana Maria");
    // The new name is already in the shared User here. The change is announced with a property
    // other than the name, and the rows must still be drawn again.
    users->userChangeSignal().dispatch(ana, UserList::RAISE_HAND);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(view.users->data(view.users->index(0), SelectParticipantList::NameRole).toString(), "Ana Maria");
}

}  // namespace
