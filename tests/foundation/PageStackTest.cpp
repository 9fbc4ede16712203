/*
 * Checks the session's page stack, its loading flag, the page name lookup and the silence of the
 * loggers. The stack tests drive a real UserUISession through Recorded, which notes each announced
 * change, so they can compare what the stack holds with what listeners were told. The two differ
 * on purpose: a second push of the top page and a replacement of its details can alter the stack
 * without a signal. Tests that need a prepared stack clear the recorded changes after the setup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "model/UserUISession.h"
#include "util/QuorviaLoggerFactory.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/TransitionAnimationENUM.h"

namespace {

using Change = std::tuple<std::optional<QString>, bool, int>;

// A fresh session with its announced changes, each kept as page, removed flag and transition
// number. The listener captures this, so the object has to stay where it was built.
struct Recorded {
    UserUISession session;
    std::vector<Change> changes;
    Recorded() {
        session.pageChangedSignal().add([this](const std::optional<QString>& p, bool removed, int t) {
            // The stack already shows the change while the signal runs.
            EXPECT_EQ(session.currentPage(), p);
            changes.emplace_back(p, removed, t);
        });
    }
};

}  // namespace

TEST(PageStack, EmptyStack) {
    Recorded r;
    EXPECT_EQ(r.session.currentPage(), std::nullopt);
    EXPECT_EQ(r.session.lastPage(), std::nullopt);
    EXPECT_TRUE(r.session.currentPageDetails().isNone());
    // Even with a transition given, a pop on an empty stack is ignored and sends no signal.
    r.session.popPage(2);
    EXPECT_TRUE(r.changes.empty());
}

// Absent details, "", 0 and false count as no details and leave the top entry alone; other values
// add an entry. With login and chat "first" on the stack, a push of chat with "row" makes three
// entries, while one with 0 leaves two and the details stay "first".
TEST(PageStack, PushingTheTopPageAgainDependsOnItsDetails) {
    // details given with the second push of "chat", whether an entry is added
    const std::vector<std::pair<PageDetails, bool>> rows = {
        {PageDetails(), false},     {PageDetails(""), false}, {PageDetails(0), false},   {PageDetails(false), false},
        {PageDetails("row"), true}, {PageDetails(3), true},   {PageDetails(true), true}, {PageDetails(0.5), true},
    };
    for (const auto& [details, adds] : rows) {
        Recorded r;
        r.session.pushPage(PagesENUM::LOGIN);
        r.session.pushPage(PagesENUM::CHAT, PageDetails("first"));
        // Drops the two announcements of the setup, so that what follows is due to the second push
        // alone.
        r.changes.clear();
        r.session.pushPage(PagesENUM::CHAT, details, 1);
        EXPECT_TRUE(r.changes.empty()) << "a second push of the top page is never announced";
        EXPECT_EQ(r.session.stack().size(), adds ? 3u : 2u);
        EXPECT_EQ(r.session.currentPageDetails(), adds ? details : PageDetails("first"));
        if (adds) {
            // The pop uncovers the older chat entry. It is announced although the page name stays
            // the same, because the details go back to "first".
            r.session.popPage(1);
            ASSERT_EQ(r.changes.size(), 1u);
            EXPECT_EQ(r.changes[0], Change(PagesENUM::CHAT, true, 1));
            EXPECT_EQ(r.session.currentPageDetails(), PageDetails("first"));
        }
    }
}

TEST(PageStack, PushesAndPopsAreAnnouncedWithTheirTransition) {
    Recorded r;
    r.session.pushPage(PagesENUM::LOGIN);
    r.session.pushPage(PagesENUM::PARTICIPANTS, {}, TransitionAnimationENUM::SLIDE_LEFT);
    r.session.pushPage(PagesENUM::LOGIN);  // lower in the stack, not on top: a new entry
    // The stack is now login, participants, login, and lastPage gives the entry just below the
    // top.
    EXPECT_EQ(r.session.lastPage(), PagesENUM::PARTICIPANTS);
    r.session.popPage();
    r.session.popPage(TransitionAnimationENUM::SLIDE_RIGHT);
    r.session.popPage();  // the only entry: empties the stack
    r.session.popPage();  // empty: nothing
    // A push records the page added, a pop the page it uncovers, or none once the stack is empty.
    // Seven calls give six rows, as the final pop finds nothing to remove. The transition numbers
    // show SLIDE_LEFT as 2, SLIDE_RIGHT as 1 and the default as 0.
    const std::vector<Change> expected = {
        {PagesENUM::LOGIN, false, 0},       {PagesENUM::PARTICIPANTS, false, 2}, {PagesENUM::LOGIN, false, 0},
        {PagesENUM::PARTICIPANTS, true, 0}, {PagesENUM::LOGIN, true, 1},         {std::nullopt, true, 0},
    };
    EXPECT_EQ(r.changes, expected);
}

TEST(PageStack, LoadingFiresOnEveryWrite) {
    UserUISession s;
    std::vector<bool> seen;
    s.loadingSignal().add([&](bool v) { seen.push_back(v); });
    s.setLoading(false);
    s.setLoading(false);
    s.setLoading(true);
    // Writing the value already held still fires, so listeners must cope with repeats: three
    // writes give three entries.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(s.loading());
    s.setCurrentStreamName("cam-1");
    EXPECT_EQ(s.currentStreamName(), "cam-1");
}

TEST(PageNames, ContainAndClassLookup) {
    // Adding or removing a page name changes this count.
    EXPECT_EQ(PagesENUM::names().size(), 22);
    const std::vector<std::tuple<std::optional<QString>, std::optional<QString>>> rows = {
        {QString("login"), QString("LoginPageView")},
        {QString("userdetais"), QString("UserDetaisView")},
        {QString("RecentRoom"), QString("RecentRoomsView")},
        {QString("Status"), QString("StatusView")},
        {QString("status"), std::nullopt},
        {QString("last"), std::nullopt},
        {QString(""), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [name, cls] : rows) {
        // The lookup is exact and case-sensitive: "Status" finds its view and "status" doesn't.
        // Unknown, empty and absent names all give no class, and contain has to agree with that.
        EXPECT_EQ(PagesENUM::getClassfromName(name), cls) << (name ? name->toStdString() : "none");
        EXPECT_EQ(PagesENUM::contain(name), cls.has_value());
    }
    // The four settings pages are named after their view class.
    for (const QString& n :
         {PagesENUM::AUDIOSETTINGS, PagesENUM::CAMERASETTINGS, PagesENUM::LOCKSETTINGS, PagesENUM::STATUS})
        EXPECT_EQ(PagesENUM::getClassfromName(n), n + "View");
}

TEST(Logging, LoggersAreSilentAndNotShared) {
    QuorviaLoggerFactory f;
    auto a = f.getLogger("org.quorvia");
    auto b = f.getLogger("org.quorvia");
    // Asking twice for the same name gives two separate loggers.
    EXPECT_NE(a, b);
    // Nothing may reach the Qt message handler.
    static int messages = 0;
    // The handler is a plain function pointer, so the lambda can't capture anything and counts in
    // a static variable instead.
    auto old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
    a->debug("d");
    a->info("i", {1, "x"});
    a->warn("w");
    a->error("e", {QVariant()});
    a->fatal("f");
    // The former handler is put back before the check, so later tests log as usual whatever the
    // result.
    qInstallMessageHandler(old);
    EXPECT_EQ(messages, 0);
}

// Replacement needs both the page on top and details that count as given, by the same rule as a
// second push. The new details may be of another type, as when true takes the place of "first
// row".
TEST(PageStack, ReplacingTheTopDetailsKeepsTheStackAsItIs) {
    // page named, details given, whether the top entry takes them
    const struct {
        QString page;
        PageDetails details;
        bool replaces;
    } rows[] = {
        {PagesENUM::SPLITCHAT, PageDetails("other row"), true}, {PagesENUM::SPLITCHAT, PageDetails(true), true},
        {PagesENUM::SPLITCHAT, PageDetails(), false},  // absent details change nothing
        {PagesENUM::SPLITCHAT, PageDetails(""), false},         {PagesENUM::SPLITCHAT, PageDetails(false), false},
        {PagesENUM::CHAT, PageDetails("other row"), false},  // not the page on top
    };
    for (const auto& r : rows) {
        Recorded rec;
        rec.session.pushPage(PagesENUM::LOGIN);
        rec.session.pushPage(PagesENUM::SPLITCHAT, PageDetails(""));
        // These details count as given, so this push adds a third entry above the one with "".
        // That lower entry later shows whether a replacement touched more than the top.
        rec.session.pushPage(PagesENUM::SPLITCHAT, PageDetails("first row"));
        rec.changes.clear();
        EXPECT_EQ(rec.session.replacePageDetails(r.page, r.details), r.replaces);
        EXPECT_TRUE(rec.changes.empty()) << "a replacement is never announced";
        EXPECT_EQ(rec.session.stack().size(), 3u);
        // A refused replacement has to leave "first row" in place, not blank it.
        EXPECT_EQ(rec.session.currentPageDetails(), r.replaces ? r.details : PageDetails("first row"));
        // The entry below keeps its own details.
        rec.session.popPage();
        EXPECT_EQ(rec.session.currentPageDetails(), PageDetails(""));
    }
}
