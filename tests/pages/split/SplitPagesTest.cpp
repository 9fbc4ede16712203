// The split pages' mediators on fake views whose panes record what is pushed into them, in the
// whole wiring on the fake runtime: what each change-view event shows and records, the turns to
// portrait that hand over to the phone pages, the settings pane's choice of page, and resizes
// that keep the tablet in landscape.
#include <gtest/gtest.h>

#include <ostream>

#include "model/User.h"
#include "qv/di/EventBus.h"
#include "support/PageContext.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/chatrooms/ChatListRow.h"
#include "view/navigation/pages/splitchat/ISplitChatView.h"
#include "view/navigation/pages/splitparticipants/ISplitParticipantsView.h"
#include "view/navigation/pages/splitsettings/ISplitSettingsView.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Lines = std::vector<QString>;

struct FakePane : IPaneNavigator {
    Lines pushed;
    void pushView(const QString& viewClass) override { pushed.push_back(viewClass); }
    QString shownViewClass() const override { return pushed.empty() ? QString() : pushed.back(); }
};

struct FakeSplitChatView : QObject, ISplitChatView {
    FakePane left, right;
    int disposed = 0;
    IPaneNavigator* participantDetails() override { return &right; }
    IPaneNavigator* participantsList() override { return &left; }
    void dispose() override { ++disposed; }
};

struct FakeSplitParticipantsView : QObject, ISplitParticipantsView {
    FakePane left, right;
    int disposed = 0;
    IPaneNavigator* participantDetails() override { return &right; }
    IPaneNavigator* participantsList() override { return &left; }
    void dispose() override { ++disposed; }
};

struct FakeSplitSettingsView : QObject, ISplitSettingsView {
    FakePane left, right;
    int disposed = 0;
    IPaneNavigator* settingsNavigator() override { return &right; }
    IPaneNavigator* leftMenu() override { return &left; }
    void dispose() override { ++disposed; }
};

// Entries as "page" or "page:details": @ a user's id, # a chat row ("#public", "#new", or the
// partner's id), a text in quotes, "true".
QString describe(const UserUISession::Entry& e) {
    const PageDetails& d = e.details;
    QString out = e.value;
    if (const UserPtr u = d.user()) return out + ":@" + u->userID();
    if (const ChatListRowPtr r = d.chatListRow())
        return out + ":#" +
               (r->isNewChat()  ? QStringLiteral("new")
                : r->publicChat ? QStringLiteral("public")
                                : r->userID);
    if (d.is<QString>()) return out + ":'" + d.text() + "'";
    if (d.is<bool>()) return out + (*d.as<bool>() ? ":true" : ":false");
    return out;
}

struct Split : ::testing::Test, PageContext {
    std::shared_ptr<qv::di::EventBus> bus;

    void SetUp() override {
        ASSERT_TRUE(started());
        bus = ctx.injector().get<qv::di::EventBus>();
        landscape();
        ui->pushPage(PagesENUM::VIDEO_CHAT);
    }

    void portrait() { stage(800, 1280); }
    // The pages' entries above the video chat page the test starts from.
    Lines entries() const {
        Lines out;
        for (std::size_t i = 1; i < ui->stack().size(); ++i) out.push_back(describe(ui->stack()[i]));
        return out;
    }
    void changeView(const QString& page, const PageDetails& details) {
        SplitViewEvent e;
        e.viewClass = PagesENUM::getClassfromName(page).value_or(QString());
        e.details = details;
        bus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(e));
    }
    static UserPtr user(const QString& id) { return make(id, id); }
    static ChatListRowPtr publicRow() {
        auto r = std::make_shared<ChatListRow>();
        r->name = QStringLiteral("Public chat");
        r->publicChat = true;
        r->user = std::shared_ptr<User>();
        return r;
    }
    static ChatListRowPtr privateRow(const QString& id) {
        auto r = std::make_shared<ChatListRow>();
        r->name = id;
        r->user = user(id);
        r->userID = id;
        r->online = true;
        return r;
    }
    static ChatListRowPtr newChatRow() {
        auto r = std::make_shared<ChatListRow>();
        r->button = true;
        return r;
    }
};

TEST_F(Split, SettingsPaneOpensOnlyTheSettingsPagesThatTheDetailsName) {
    // page details the split settings page starts with, and the page its right pane shows
    const std::pair<PageDetails, QString> rows[] = {
        {PageDetails(""), "AudioSettingsView"},  // the profile button
        {PageDetails(), "AudioSettingsView"},    // the profile page's turn to landscape
        {PageDetails("Status"), "StatusView"},
        {PageDetails("CameraSettings"), "CameraSettingsView"},
        {PageDetails("LockSettings"), "LockSettingsView"},
        {PageDetails("AudioSettings"), "AudioSettingsView"},
        // Other pages' names would put those pages inside the settings pane.
        {PageDetails("videochat"), "AudioSettingsView"},
        {PageDetails("Exit"), "AudioSettingsView"},
        {PageDetails("SplitSettings"), "AudioSettingsView"},
        {PageDetails("participants"), "AudioSettingsView"},
        {PageDetails("status"), "AudioSettingsView"},  // names are exact
        {PageDetails("last"), "AudioSettingsView"},
        {PageDetails(true), "AudioSettingsView"},  // not text
        {PageDetails(7), "AudioSettingsView"},
        {PageDetails(user("u1")), "AudioSettingsView"},
    };
    for (const auto& [details, shown] : rows) {
        SCOPED_TRACE(describe({"SplitSettings", details}).toStdString());
        ui->pushPage(PagesENUM::SPLITSETTINGS, details);
        FakeSplitSettingsView view;
        ctx.mediators().viewAdded(&view);
        EXPECT_EQ(view.right.pushed, Lines{shown});
        EXPECT_TRUE(view.left.pushed.empty());  // the layout places the profile page there
        ctx.mediators().viewRemoved(&view);
        ui->popPage();
    }
}

TEST_F(Split, SettingsPaneFollowsTheProfileAndHandsBackOnATurnToPortrait) {
    // what the profile page asked for, and the page that goes over the profile page in portrait
    const std::pair<QString, QString> rows[] = {
        {"StatusView", "Status"},
        {"CameraSettingsView", "CameraSettings"},
        {"AudioSettingsView", "AudioSettings"},
        {"LockSettingsView", "LockSettings"},
    };
    for (const auto& [viewClass, page] : rows) {
        SCOPED_TRACE(viewClass.toStdString());
        landscape();
        ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(""));
        FakeSplitSettingsView view;
        ctx.mediators().viewAdded(&view);
        SplitViewEvent e;
        e.viewClass = viewClass;
        e.details = PageDetails(true);
        bus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(e));
        EXPECT_EQ(view.right.pushed, (Lines{"AudioSettingsView", viewClass}));
        EXPECT_EQ(entries(), Lines{"SplitSettings:''"}) << "the settings page records nothing";
        portrait();
        EXPECT_EQ(entries(), (Lines{"profile", page}));
        ctx.mediators().viewRemoved(&view);
        while (ui->stack().size() > 1) ui->popPage();
    }
}

TEST_F(Split, ChatPaneRecordsEachPickAndHandsBackToThePhonePage) {
    ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(""));
    FakeSplitChatView view;
    ctx.mediators().viewAdded(&view);
    EXPECT_EQ(view.left.pushed, Lines{"ChatRoomsView"});
    EXPECT_TRUE(view.right.pushed.empty());

    // A turn before any pick leaves the split page as it is.
    portrait();
    landscape();
    EXPECT_EQ(entries(), Lines{"SplitChat:''"});

    const ChatListRowPtr pub = publicRow();
    changeView(PagesENUM::CHAT, PageDetails(pub));
    changeView(PagesENUM::CHAT, PageDetails(privateRow("u2")));
    changeView(PagesENUM::CHAT, PageDetails(pub));
    // A new chat page every time, even over one of the same class.
    EXPECT_EQ(view.right.pushed, (Lines{"ChatView", "ChatView", "ChatView"}));
    EXPECT_EQ(entries(), (Lines{"SplitChat:''", "SplitChat:#public", "SplitChat:#u2", "SplitChat:#public"}));
    EXPECT_EQ(ui->currentPageDetails().chatListRow(), pub);

    portrait();
    EXPECT_EQ(entries(),
              (Lines{"SplitChat:''", "SplitChat:#public", "SplitChat:#u2", "SplitChat:#public", "chat:#public"}));
    ctx.mediators().viewRemoved(&view);
    EXPECT_EQ(view.disposed, 1);
}

TEST_F(Split, ChatPaneOnTheNewChatRowHandsBackToTheParticipantChoice) {
    ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(""));
    FakeSplitChatView view;
    ctx.mediators().viewAdded(&view);
    changeView(PagesENUM::SELECT_PARTICIPANT, PageDetails(newChatRow()));
    EXPECT_EQ(view.right.pushed, Lines{"SelectParticipantView"});
    EXPECT_EQ(entries(), (Lines{"SplitChat:''", "SplitChat:#new"}));
    portrait();
    // With the details on top of the stack, which are the new-chat row.
    EXPECT_EQ(entries(), (Lines{"SplitChat:''", "SplitChat:#new", "selectparticipant:#new"}));
    ctx.mediators().viewRemoved(&view);

    // The participant picked there is a chat of its own: the phone's chat page with that user.
    ui->popPage();
    FakeSplitChatView again;
    landscape();
    ctx.mediators().viewAdded(&again);
    changeView(PagesENUM::SELECT_PARTICIPANT, PageDetails(newChatRow()));
    changeView(PagesENUM::CHAT, PageDetails(user("u3")));
    portrait();
    EXPECT_EQ(entries().back(), "chat:@u3");
    ctx.mediators().viewRemoved(&again);
}

TEST_F(Split, ParticipantsPaneRecordsEachPickAndHandsBackToTheListAndTheDetails) {
    ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(""));
    FakeSplitParticipantsView view;
    ctx.mediators().viewAdded(&view);
    EXPECT_EQ(view.left.pushed, Lines{"ParticipantsView"});
    portrait();
    landscape();
    EXPECT_EQ(entries(), Lines{"SplitParticipants:''"});

    changeView(PagesENUM::USER_DETAIS, PageDetails(user("u1")));
    changeView(PagesENUM::USER_DETAIS, PageDetails(user("u3")));
    EXPECT_EQ(view.right.pushed, (Lines{"UserDetaisView", "UserDetaisView"}));
    EXPECT_EQ(entries(), (Lines{"SplitParticipants:''", "SplitParticipants:@u1", "SplitParticipants:@u3"}));

    portrait();
    // One entry popped, then the list and the last pick's details over it.
    EXPECT_EQ(entries(), (Lines{"SplitParticipants:''", "SplitParticipants:@u1", "participants", "userdetais:@u3"}));
    ctx.mediators().viewRemoved(&view);
    EXPECT_EQ(view.disposed, 1);
}

TEST_F(Split, ResizesThatKeepTheTabletInLandscapeChangeNothing) {
    ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(""));
    FakeSplitChatView chat;
    ctx.mediators().viewAdded(&chat);
    changeView(PagesENUM::CHAT, PageDetails(publicRow()));
    const Lines before = entries();
    for (const auto& [w, h] : {std::pair{1280.0, 760.0}, {1366.0, 768.0}, {1280.0, 800.0}}) stage(w, h);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(chat.right.pushed, Lines{"ChatView"});
    ctx.mediators().viewRemoved(&chat);

    ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails("Status"));
    FakeSplitSettingsView settings;
    ctx.mediators().viewAdded(&settings);
    const Lines settingsBefore = entries();
    for (const auto& [w, h] : {std::pair{1280.0, 760.0}, {1366.0, 768.0}}) stage(w, h);
    EXPECT_EQ(entries(), settingsBefore);
    EXPECT_EQ(settings.right.pushed, Lines{"StatusView"});
    ctx.mediators().viewRemoved(&settings);
}

TEST_F(Split, ATurnBackToLandscapeReplacesTheRecordedDetails) {
    // Shown again in landscape after a turn to portrait and back (the phone pages it pushed were
    // closed meanwhile): the same pick is recorded once, not once per turn.
    ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(""));
    FakeSplitParticipantsView view;
    ctx.mediators().viewAdded(&view);
    changeView(PagesENUM::USER_DETAIS, PageDetails(user("u1")));
    for (int turn = 0; turn < 3; ++turn) {
        portrait();
        ui->popPage();  // the phone pages the hand-over pushed
        ui->popPage();
        ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(user("u1")));
        landscape();
    }
    EXPECT_EQ(entries(), (Lines{"SplitParticipants:''", "SplitParticipants:@u1"}));
    ctx.mediators().viewRemoved(&view);
}

TEST_F(Split, OnlyTheSplitPageOnTopAnswers) {
    // A split page that another one is pushed over lives on through the push's transition,
    // while the new one's panes already ask for their pages.
    ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(""));
    FakeSplitParticipantsView covered;
    ctx.mediators().viewAdded(&covered);
    changeView(PagesENUM::USER_DETAIS, PageDetails(user("u1")));
    ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(""));
    FakeSplitChatView chat;
    ctx.mediators().viewAdded(&chat);

    changeView(PagesENUM::CHAT, PageDetails(publicRow()));
    EXPECT_EQ(covered.right.pushed, Lines{"UserDetaisView"});
    EXPECT_EQ(chat.right.pushed, Lines{"ChatView"});
    EXPECT_EQ(entries(), (Lines{"SplitParticipants:''", "SplitParticipants:@u1", "SplitChat:''", "SplitChat:#public"}));
    portrait();
    // Only the split chat page hands over; the other pushes no participants pages.
    EXPECT_EQ(entries(), (Lines{"SplitParticipants:''", "SplitParticipants:@u1", "SplitChat:''", "SplitChat:#public",
                                "chat:#public"}));
    ctx.mediators().viewRemoved(&chat);
    ctx.mediators().viewRemoved(&covered);
}

TEST_F(Split, AtTheirEndTheSplitPagesFollowNothing) {
    FakeSplitChatView chat;
    FakeSplitParticipantsView participants;
    FakeSplitSettingsView settings;
    ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(""));
    ctx.mediators().viewAdded(&chat);
    ctx.mediators().viewAdded(&participants);
    ctx.mediators().viewAdded(&settings);
    ctx.mediators().viewRemoved(&chat);
    ctx.mediators().viewRemoved(&participants);
    ctx.mediators().viewRemoved(&settings);
    EXPECT_EQ(chat.disposed + participants.disposed + settings.disposed, 3);
    const Lines before = entries();
    changeView(PagesENUM::CHAT, PageDetails(publicRow()));
    changeView(PagesENUM::USER_DETAIS, PageDetails(user("u1")));
    portrait();
    landscape();
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(chat.right.pushed.empty());
    EXPECT_TRUE(participants.right.pushed.empty());
    EXPECT_EQ(settings.right.pushed, Lines{"AudioSettingsView"});
}

}  // namespace
