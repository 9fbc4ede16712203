// The split pages in the real root, offscreen at 160 dpi, on a meeting filled in the session and
// chat models as the server's messages would fill them: a table of start pages and turns of the
// device (to landscape, to portrait, and resizes that stay in landscape) with the page stack and
// what each pane shows afterwards, and grabs of the three split layouts at 1280x800 in
// <build>/screens.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

#include "Main.h"
#include "core/shell/MainParts.h"
#include "model/ConferenceParameters.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "model/chat/ChatMessageVO.h"
#include "model/chat/ChatMessages.h"
#include "model/chat/IChatMessagesSession.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/chatrooms/ChatListRow.h"

// Declared in the global namespace and not in the unnamed one below, because gtest finds PrintTo
// by argument-dependent lookup, which for a QString looks in the global namespace. With it a
// failed comparison of Lines prints its entries as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Lines = std::vector<QString>;

// Walks depth first, a parent before its children, so matches come out in childItems() order.
// isVisible() takes hidden ancestors into account, so an item inside a hidden page is left out. An
// item that fails the test is still searched, as its children may match.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0) out << root;
    for (auto* c : root->childItems()) collect(c, name, out);
}
// Gives the earliest match of collect()'s walk, or null. A null root is accepted and gives null,
// so a missing pane or page can be passed straight on by screen() and paneShows().
QQuickItem* first(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    if (root) collect(root, name, out);
    return out.isEmpty() ? nullptr : out.front();
}
// Null for a null stack and also for a stack with no current item, so callers need one check for
// both cases.
QQuickItem* stackTop(QQuickItem* stack) {
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}

// Entries as "page" or "page:details": @ a user's id, # a chat row ("#public", "#new", or the
// partner's id), a text in quotes.
QString describe(const UserUISession::Entry& e) {
    // An empty string still counts as details: a page pushed with PageDetails("") reads
    // "SplitChat:''", while one pushed without details reads just "chatrooms". The expected stacks
    // in the table rely on that difference.
    const PageDetails& d = e.details;
    if (const UserPtr u = d.user()) return e.value + ":@" + u->userID();
    if (const ChatListRowPtr r = d.chatListRow())
        return e.value + ":#" +
               (r->isNewChat()  ? QStringLiteral("new")
                : r->publicChat ? QStringLiteral("public")
                                : r->userID);
    if (d.is<QString>()) return e.value + ":'" + d.text() + "'";
    if (d.is<bool>()) return e.value + (*d.as<bool>() ? ":true" : ":false");
    return e.value;
}

// The recipient decides the chat type. Left at the defaults the message is public; with toId
// "w_1", as in Daniel's message to Maria, it becomes a private one.
ChatMessageVO message(const QString& fromId, const QString& fromName, const QString& text, double at,
                      const QString& toId = ChatMessageVO::PUBLIC_CHAT_USERID,
                      const QString& toName = ChatMessageVO::PUBLIC_CHAT_USERNAME) {
    ChatMessageVO r;
    r.chatType = toId == ChatMessageVO::PUBLIC_CHAT_USERID ? ChatMessageVO::PUBLIC_CHAT : ChatMessageVO::PRIVATE_CHAT;
    r.fromUserID = fromId;
    r.fromUsername = fromName;
    r.fromColor = QStringLiteral("0");
    r.fromTime = at;
    r.fromTimezoneOffset = 0;
    r.fromLang = QStringLiteral("en");
    r.message = text;
    r.toUserID = toId;
    r.toUsername = toName;
    return r;
}

// A whole running application for one test or one table row. The root is the first member, so it
// is destroyed last, after the shared pointers taken from its injector have been released. Tests
// drive it by pushes, taps and turns, each followed by settle(), and then read pages() and
// screen().
struct Meeting {
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<UserList> users;
    std::shared_ptr<IChatMessagesSession> chat;

    Meeting(int w, int h, const QString& myRole = User::MODERATOR) {
        // Set before root.start(), so that whatever the start reads from the environment already
        // finds this density. The destructor removes it again, which keeps it from reaching later
        // tests in the same process.
        qputenv("QV_SCREEN_DPI", "160");
        root.start();
        window = root.window();
        // Leaves the models below null. Each test therefore asserts that window is set before it
        // calls anything else on the Meeting.
        if (!window) return;
        window->resize(w, h);
        auto& in = root.context().injector();
        // The injector hands out interfaces, but the tests need the concrete classes, for example
        // to read the page stack. If another class were mapped to an interface, the cast would
        // give null.
        ui = std::dynamic_pointer_cast<UserUISession>(in.get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(in.get<IUserSession>());
        chat = in.get<IChatMessagesSession>();
        users = session->userList();
        // The same role goes into the conference parameters here and into the entry for w_1 in
        // fill(), so the two models agree about the local user.
        std::dynamic_pointer_cast<ConferenceParameters>(in.get<IConferenceParameters>())
            ->load(QJsonObject{{"fullname", "Maria Silva"}, {"role", myRole}, {"room", "Weekly engineering sync"}});
        fill(myRole);
        // In the meeting, as the join leaves the shell.
        root.parts().topActionBar().setVisibility(true);
        root.parts().bottomMenu().setVisibility(true);
        // Pushed after the models are filled, so the page opens on a complete meeting. This entry
        // is also the mark from which pages() starts to report.
        ui->pushPage(PagesENUM::VIDEO_CHAT);
    }
    ~Meeting() { qunsetenv("QV_SCREEN_DPI"); }

    // Returns the user after it has joined the list, so a caller can go on changing it, as fill()
    // does when it locks w_6.
    UserPtr add(const QString& id, const QString& name, const QString& role = User::VIEWER) {
        auto u = std::make_shared<User>();
        u->setUserID(id);
        u->setName(name);
        u->setRole(role);
        users->addUser(u);
        return u;
    }
    void fill(const QString& myRole) {
        // Has to come before the first add(): the user list marks its local user at the moment
        // that user is added, so w_1 must be known by then.
        session->setUserId("w_1");
        add("w_1", "Maria Silva", myRole);
        users->userJoinAudio("w_1", "v1", false, false);
        add("w_2", "Daniel Okafor", User::MODERATOR);
        // Makes w_2 the presenter. The table also expects the right pane to open on w_2 when
        // SplitParticipants is shown and nobody has been picked.
        users->assignPresenter("w_2");
        users->userStreamChange("w_2", true, "640x480-w_2-1700000000000");
        users->userJoinAudio("w_2", "v2", false, true);
        add("w_3", "Aiko Tanaka");
        users->statusChange("w_3", User::RAISE_HAND);
        users->userJoinAudio("w_3", "v3", true, false);
        add("w_4", "Lucas Ferreira");
        users->listenOnlyChange("w_4", true);
        add("w_5", "Sofia Rossi");
        users->userStreamChange("w_5", true, "320x240-w_5-1700000000001");
        add("w_6", "Jonas Becker")->setLocked(true);
        add("w_7", "Alexandra Konstantinopoulou-Vasquez de la Fuente");
        users->statusChange("w_7", User::AGREE);
        // The waiting guest goes to the guest list and not to the users. The row that removes w_1
        // to w_7 therefore ends with no participant at all, although this guest is still there.
        auto guest = std::make_shared<User>();
        guest->setUserID("g_1");
        guest->setName("Carlos Mendes (guest)");
        guest->setGuest(true);
        guest->setWaitingForAcceptance(true);
        session->guestList()->addUser(guest);

        const double t = 1798570000000.0;
        auto& pub = chat->publicChat();
        pub.newChatMessage(message("w_2", "Daniel Okafor", "Good morning, everyone. Slides are up.", t));
        pub.newChatMessage(message("w_3", "Aiko Tanaka", "Could you go back to the roadmap for a moment?", t + 60e3));
        pub.newChatMessage(message("w_1", "Maria Silva", "Sure, one second.", t + 90e3));
        pub.newChatMessage(message(
            "w_7", "Alexandra Konstantinopoulou-Vasquez de la Fuente",
            "The March figures are in the shared folder; the totals include the late invoices from the two regional "
            "offices, so they differ a little from last week's draft.",
            t + 150e3));
        // The first two arguments name the partner, here also the sender, because w_1 is the
        // recipient. This chat takes the row after the public one, which puts the new-chat row at
        // index 2, and its partner id is what describe() prints as "#w_2".
        chat->newPrivateMessage(
            "w_2", "Daniel Okafor",
            message("w_2", "Daniel Okafor", "Can you take the questions at the end?", t + 200e3, "w_1", "Maria Silva"));
    }

    QQuickItem* stack() const { return window->findChild<QQuickItem*>("pageStack"); }
    // Must follow every resize, push or tap before the result is read. The waits use EXPECT_TRUE,
    // so a timeout is recorded as a failure but the test goes on with whatever is on the screen.
    void settle() const {
        const double w = window->width(), h = window->height();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return root.parts().stageWidth() == w && root.parts().stageHeight() == h; }, 2000));
        // Pane views come a turn of the loop after their push, and may push again as they start.
        for (int i = 0; i < 3; ++i) {
            // The fixed pause comes before the busy check, because a push that has not begun yet
            // leaves the stack looking idle. Three rounds cover a push that a pane makes while it
            // starts.
            QTest::qWait(40);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !stack()->property("busy").toBool(); }, 2000));
        }
    }
    void turn(int w, int h) {
        window->resize(w, h);
        settle();
    }
    // Clicks the middle of the item in scene coordinates. A null item, such as a row that was not
    // found, records a failure and returns from tap() alone; the calling test carries on, and its
    // stack comparison will usually fail as well.
    void tap(QQuickItem* item) const {
        ASSERT_TRUE(item);
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
        settle();
    }
    // The entries above the video chat page the meeting starts on.
    Lines pages() const {
        // Copies everything above the lowest video chat entry that has something on top of it.
        // With PARTICIPANTS pushed on the starting page the result is {"participants"}; with
        // nothing pushed it is empty. Entries below the video chat page are left out.
        Lines out;
        const auto& s = ui->stack();
        for (std::size_t i = 0; i < s.size(); ++i)
            if (i > 0 && s[i - 1].value == PagesENUM::VIDEO_CHAT) {
                for (std::size_t j = i; j < s.size(); ++j) out.push_back(describe(s[j]));
                break;
            }
        return out;
    }
    QQuickItem* top() const { return stackTop(stack()); }
    // What the screen shows: the top page, with its panes' pages for a split page.
    QString screen() const {
        // Takes the first pair of names for which both panes are visible on the page, giving for
        // example "SplitChatPage[chatroomsPage|chatViewStyle]". A phone page has neither pair and
        // yields its bare name, such as "userdetaisPage".
        QQuickItem* page = top();
        if (!page) return QStringLiteral("nothing");
        QString out = page->objectName();
        const std::pair<const char*, const char*> panes[] = {{"participantsList", "participantDetails"},
                                                             {"leftMenu", "settingsNavigator"}};
        for (const auto& [left, right] : panes) {
            QQuickItem* l = first(page, left);
            QQuickItem* r = first(page, right);
            if (!l || !r) continue;
            return out + "[" + paneShows(l) + "|" + paneShows(r) + "]";
        }
        return out;
    }
    static QString paneShows(QQuickItem* pane) {
        // The nulls chain: a pane without a paneStack, or with an empty one, falls through to the
        // profile page and then to "-". That dash is what the row with no participants expects on
        // the right.
        QQuickItem* shown = stackTop(first(pane, "paneStack"));
        if (!shown) shown = first(pane, "profilePage");  // placed by the layout
        return shown ? shown->objectName() : QStringLiteral("-");
    }
    // Searches from the window's content item and not from the top page, so controls outside the
    // page stack can be found too.
    QQuickItem* shown(const QString& name) const { return first(window->contentItem(), name); }
    // Matches the beginning of the label, so "Aiko" finds "Aiko Tanaka" whatever follows the name.
    // Gives null when no visible row fits, which tap() reports.
    QQuickItem* participantRow(const QString& name) const {
        QList<QQuickItem*> rows;
        collect(window->contentItem(), "participantRow", rows);
        for (QQuickItem* r : rows)
            if (r->property("label").toString().startsWith(name)) return r;
        return nullptr;
    }
    // Goes by the row's index property, since the order of child items in a list need not be the
    // order of its rows.
    QQuickItem* chatRow(int index) const {
        QList<QQuickItem*> rows;
        collect(window->contentItem(), "chatRoomItemStyle", rows);
        for (QQuickItem* r : rows)
            if (r->property("index").toInt() == index) return r;
        return nullptr;
    }
    bool save(const QString& file) const { return window->grabWindow().save(screensDir() + "/" + file); }
};

// Called from inside the open steps, because the users belong to one Meeting and do not exist yet
// when the table is built.
UserPtr userOf(Meeting& m, const char* id) { return m.users->getUser(QString::fromLatin1(id)); }

// A row with just the button flag set, which describe() prints as "#new". It stands for a chat
// whose partner has still to be chosen.
ChatListRowPtr newChatRow() {
    auto r = std::make_shared<ChatListRow>();
    r->button = true;
    return r;
}

enum class Turn { ToLandscape, ToPortrait, StayInLandscape };

}  // namespace

// Compares both the stack and the screen for each row, since a page can look right while one entry
// too many or too few lies beneath it and would change where going back leads.
TEST(SplitPagesUi, TransitionTable) {
    constexpr int kLong = 1280, kShort = 800;
    const struct Row {
        const char* start;
        bool landscape;  // the shape the start page is opened in
        std::function<void(Meeting&)> open;
        Turn turn;
        // Expected result of pages(): bottom entry first, beginning just above the video chat
        // page.
        Lines pages;
        QString screen;
    } rows[] = {
        // Phone pages turned to landscape: each opens its split page, whose panes pick up the
        // details.
        {"participants",
         false,
         [](Meeting& m) { m.ui->pushPage(PagesENUM::PARTICIPANTS); },
         Turn::ToLandscape,
         {"participants", "SplitParticipants", "SplitParticipants:@w_2"},
         "SplitParticipantsPage[participantsPage|userdetaisPage]"},
        {"userdetais",
         false,
         [](Meeting& m) {
             // w_3 is not the presenter, so finding @w_3 in both split entries shows that the user
             // on the phone page was carried over. The row above, with nobody picked, ends on @w_2
             // instead.
             m.ui->pushPage(PagesENUM::PARTICIPANTS);
             m.ui->pushPage(PagesENUM::USER_DETAIS, PageDetails(userOf(m, "w_3")));
         },
         Turn::ToLandscape,
         {"participants", "userdetais:@w_3", "SplitParticipants:@w_3", "SplitParticipants:@w_3"},
         "SplitParticipantsPage[participantsPage|userdetaisPage]"},
        {"chatrooms",
         false,
         [](Meeting& m) { m.ui->pushPage(PagesENUM::CHATROOMS); },
         Turn::ToLandscape,
         {"chatrooms", "SplitChat", "SplitChat:#public", "SplitChat:#public"},
         "SplitChatPage[chatroomsPage|chatViewStyle]"},
        {"chat with a participant",
         false,
         [](Meeting& m) { m.ui->pushPage(PagesENUM::CHAT, PageDetails(userOf(m, "w_2"))); },
         Turn::ToLandscape,
         {"chat:@w_2", "SplitChat:@w_2", "SplitChat:#w_2", "SplitChat:#w_2"},
         "SplitChatPage[chatroomsPage|chatViewStyle]"},
        {"selectparticipant",
         false,
         [](Meeting& m) {
             m.ui->pushPage(PagesENUM::CHATROOMS);
             m.ui->pushPage(PagesENUM::SELECT_PARTICIPANT, PageDetails(newChatRow()));
         },
         Turn::ToLandscape,
         {"chatrooms", "selectparticipant:#new", "SplitChat:#new", "SplitChat:#new", "SplitChat:#new"},
         "SplitChatPage[chatroomsPage|selectparticipantPage]"},
        {"profile",
         false,
         [](Meeting& m) { m.ui->pushPage(PagesENUM::PROFILE); },
         Turn::ToLandscape,
         {"SplitSettings"},
         "SplitSettingsPage[profilePage|AudioSettingsPage]"},
        {"Status",
         false,
         [](Meeting& m) {
             // Both phone entries are gone after this turn. Unlike participants and chats, which
             // stay below their split page, the settings pages are replaced by one entry that
             // carries the shown page's name as text.
             m.ui->pushPage(PagesENUM::PROFILE);
             m.ui->pushPage(PagesENUM::STATUS);
         },
         Turn::ToLandscape,
         {"SplitSettings:'Status'"},
         "SplitSettingsPage[profilePage|StatusPage]"},
        {"LockSettings",
         false,
         [](Meeting& m) {
             m.ui->pushPage(PagesENUM::PROFILE);
             m.ui->pushPage(PagesENUM::LOCKSETTINGS);
         },
         Turn::ToLandscape,
         {"SplitSettings:'LockSettings'"},
         "SplitSettingsPage[profilePage|LockSettingsPage]"},

        // Split pages turned to portrait: the phone page of what the right pane shows.
        {"SplitParticipants, Aiko picked",
         true,
         [](Meeting& m) {
             // The settle() after this push is needed before the tap: the participant rows exist
             // only once the pane's view has been loaded.
             m.ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(""));
             m.settle();
             // The tap leaves SplitParticipants:@w_3 as the third entry, as the resized row
             // further down shows. The turn takes that top entry away and puts participants and
             // userdetais:@w_3 in its place, so the expected stack has four entries.
             m.tap(m.participantRow("Aiko"));
         },
         Turn::ToPortrait,
         {"SplitParticipants:''", "SplitParticipants:@w_2", "participants", "userdetais:@w_3"},
         "userdetaisPage"},
        {"SplitParticipants, nobody picked yet",
         true,
         [](Meeting& m) {
             // Emptied before the push, so the page opens with nobody to select. The turn then has
             // no user to open a phone page for, and the split page stays on top even in portrait.
             m.users->removeUser("w_1");
             for (const char* id : {"w_2", "w_3", "w_4", "w_5", "w_6", "w_7"}) m.users->removeUser(id);
             m.ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(""));
         },
         Turn::ToPortrait,
         {"SplitParticipants:''"},
         "SplitParticipantsPage[participantsPage|-]"},
        {"SplitChat, public chat",
         true,
         [](Meeting& m) { m.ui->pushPage(PagesENUM::SPLITCHAT, PageDetails("")); },
         Turn::ToPortrait,
         {"SplitChat:''", "SplitChat:#public", "SplitChat:#public", "chat:#public"},
         "chatViewStyle"},
        {"SplitChat, new chat",
         true,
         [](Meeting& m) {
             // Opening the page gives the '' entry and two #public ones. The tap and the turn add
             // two #new entries and the phone page on top, six in all; the chat entries below are
             // kept.
             m.ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(""));
             m.settle();
             m.tap(m.chatRow(2));  // public, Daniel's private chat, then the new-chat row
         },
         Turn::ToPortrait,
         {"SplitChat:''", "SplitChat:#public", "SplitChat:#public", "SplitChat:#new", "SplitChat:#new",
          "selectparticipant:#new"},
         "selectparticipantPage"},
        {"SplitSettings, Status",
         true,
         [](Meeting& m) { m.ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(PagesENUM::STATUS)); },
         Turn::ToPortrait,
         {"profile", "Status"},
         "StatusPage"},
        {"SplitSettings, lock viewers tapped",
         true,
         [](Meeting& m) {
             // Opened with empty details and then changed by the tap, so the expected LockSettings
             // shows that the turn follows what the right pane shows now and not what the page was
             // opened with.
             m.ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(""));
             m.settle();
             m.tap(m.shown("lockViewersBtn"));
         },
         Turn::ToPortrait,
         {"profile", "LockSettings"},
         "LockSettingsPage"},

        // Resizes that keep the tablet in landscape change nothing.
        {"SplitParticipants, Aiko picked, resized",
         true,
         [](Meeting& m) {
             // Three entries are expected after both resizes: the opening one, the first selection
             // w_2 and the tapped w_3. A pane that started again would add to them.
             m.ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(""));
             m.settle();
             m.tap(m.participantRow("Aiko"));
         },
         Turn::StayInLandscape,
         {"SplitParticipants:''", "SplitParticipants:@w_2", "SplitParticipants:@w_3"},
         "SplitParticipantsPage[participantsPage|userdetaisPage]"},
        {"SplitChat, public chat, resized",
         true,
         [](Meeting& m) { m.ui->pushPage(PagesENUM::SPLITCHAT, PageDetails("")); },
         Turn::StayInLandscape,
         {"SplitChat:''", "SplitChat:#public", "SplitChat:#public"},
         "SplitChatPage[chatroomsPage|chatViewStyle]"},
        {"SplitSettings, Status, resized",
         true,
         [](Meeting& m) { m.ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(PagesENUM::STATUS)); },
         Turn::StayInLandscape,
         {"SplitSettings:'Status'"},
         "SplitSettingsPage[profilePage|StatusPage]"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.start);
        // A new Meeting for each row, so no page, selection or message is carried over. A failed
        // ASSERT below ends the whole test, and the rows after it are not run.
        Meeting m(r.landscape ? kLong : kShort, r.landscape ? kShort : kLong);
        ASSERT_NE(m.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m.window));
        m.settle();
        // Checks that the window really has the shape the row claims. Otherwise the turn might not
        // cross from one layout to the other, and the comparison would say nothing.
        ASSERT_EQ(m.root.isTabletLandscape(), r.landscape);
        r.open(m);
        m.settle();
        // Taken once the opening has settled. After a turn between shapes this item may be gone,
        // so the pointer is compared for the landscape resizes alone and is not dereferenced.
        QQuickItem* before = m.top();
        switch (r.turn) {
        case Turn::ToLandscape: m.turn(kLong, kShort); break;
        case Turn::ToPortrait: m.turn(kShort, kLong); break;
        case Turn::StayInLandscape:
            // Two sizes, both wider than high and each different from the one before: 1280x800 to
            // 1366x768 to 1280x760. Width and height both change along the way without leaving
            // landscape.
            m.turn(1366, 768);
            m.turn(1280, 760);
            break;
        }
        EXPECT_EQ(m.pages(), r.pages);
        EXPECT_EQ(m.screen(), r.screen);
        if (r.turn == Turn::StayInLandscape) {
            EXPECT_EQ(m.top(), before) << "the split page was made again";
        }
    }
}

// Follows the stack through three turns: three entries after the opening, a fourth, chat:#public,
// in portrait, and three more from the new split page in landscape, seven in all. An eighth would
// mean that the covered split page had reacted to the turn too.
TEST(SplitPagesUi, ARoundTripLeavesTheCoveredSplitPageOutOfIt) {
    Meeting m(1280, 800);
    ASSERT_NE(m.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.window));
    m.settle();
    m.ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(""));
    m.settle();
    m.turn(800, 1280);
    EXPECT_EQ(m.screen(), "chatViewStyle");
    m.turn(1280, 800);
    // The phone's chat page opens a new split page; the one it covered records nothing more.
    EXPECT_EQ(m.pages(), (Lines{"SplitChat:''", "SplitChat:#public", "SplitChat:#public", "chat:#public",
                                "SplitChat:#public", "SplitChat:#public", "SplitChat:#public"}));
    EXPECT_EQ(m.screen(), "SplitChatPage[chatroomsPage|chatViewStyle]");
    m.turn(800, 1280);
    // Only the newest entry matters here: the second split page must lead to the phone's chat page
    // just as the first one did.
    EXPECT_EQ(m.pages().back(), "chat:#public");
    EXPECT_EQ(m.screen(), "chatViewStyle");
}
