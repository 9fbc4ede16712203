/*
 * Checks how page changes in the UI session become operations on the view stack. The fake view is
 * registered with the mediators, the tests push and pop pages on the session, and the navigator
 * mediating the view answers with a push, a pop or a reset, which the fake logs as text. The same
 * mediator handles the back key and passes on the start of a transition. The session's stack and
 * the view's stack can differ in depth, so they are checked separately.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "ShellFixture.h"
#include "view/navigation/IPagesNavigatorView.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

// A view stack that records what the navigator asked of it.
class FakeNavigatorView : public QObject, public IPagesNavigatorView {
public:
    void pushView(const QString& page, const PageTransition& t) override {
        stack.push_back(page);
        log.push_back("push " + page + describe(t));
    }
    // A pop on an empty stack is still logged, so a test sees the request even when there is no
    // view to take away.
    void popView(const PageTransition& t) override {
        if (!stack.empty()) stack.pop_back();
        log.push_back("pop" + describe(t));
    }
    // A reset leaves exactly one view, whatever the depth before.
    void resetView(const QString& page, const PageTransition& t) override {
        stack = {page};
        log.push_back("reset " + page + describe(t));
    }
    int depth() const override { return int(stack.size()); }
    NavigatorTransitionStartSignal& transitionStartSignal() override { return started; }
    void dispose() override { ++disposed; }

    // The text goes straight into the expected log: a cross-fade of 50 ms reads " fade 50", and a
    // kind without a case reads " at once".
    static QString describe(const PageTransition& t) {
        switch (t.kind) {
        case PageTransition::CrossFade: return QString(" fade %1").arg(t.durationMs);
        case PageTransition::SlideRight: return QString(" right %1").arg(t.durationMs);
        case PageTransition::SlideLeft: return QString(" left %1").arg(t.durationMs);
        default: return " at once";
        }
    }

    std::vector<QString> stack;
    std::vector<QString> log;
    NavigatorTransitionStartSignal started;
    int disposed = 0;
};

struct Navigator : ShellFixture {
    FakeNavigatorView view;
    void SetUp() override {
        ShellFixture::SetUp();
        ctx.mediators().viewAdded(&view);
        ASSERT_TRUE(ctx.mediators().hasMediator(&view));
        // Mediating the view already puts the login page on it, so the log is cleared to keep that
        // out of the tests.
        view.log.clear();
    }
    // The view dies before the base fixture's members, so the mediator must let go of it first.
    void TearDown() override { ctx.mediators().viewRemoved(&view); }
};

}  // namespace

TEST_F(Navigator, StartsOnTheLoginPage) {
    EXPECT_EQ(pages(), std::vector<QString>{"login"});
    EXPECT_EQ(view.stack, std::vector<QString>{"login"});
}

TEST_F(Navigator, PushPopResetAndTransitionTable) {
    // Each row runs on a fresh stack of [login]: its steps, the view operations they cause and
    // the views left.
    struct Step {
        bool push;
        QString page;
        int transition;
    };
    // In the row that pops past a root page, the session goes from login, presentation, profile to
    // login, presentation and then to login. Both pops land on a root page, so each is a reset to
    // one view instead of a pop.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<QString> ops;
        std::vector<QString> views;
    } rows[] = {
        {"a page is pushed with a cross-fade",
         {{true, "OpenRoom", 0}},
         {"push OpenRoom fade 50"},
         {"login", "OpenRoom"}},
        {"slide to the right", {{true, "OpenRoom", 1}}, {"push OpenRoom right 300"}, {"login", "OpenRoom"}},
        {"slide to the left", {{true, "OpenRoom", 2}}, {"push OpenRoom left 300"}, {"login", "OpenRoom"}},
        {"an unknown code changes the view at once",
         {{true, "OpenRoom", 7}},
         {"push OpenRoom at once"},
         {"login", "OpenRoom"}},
        {"a non-root pop pops one view",
         {{true, "OpenRoom", 0}, {true, "RecentRoom", 2}, {false, "", 1}},
         {"push OpenRoom fade 50", "push RecentRoom left 300", "pop right 300"},
         {"login", "OpenRoom"}},
        {"a root page resets the views",
         {{true, "OpenRoom", 0}, {true, "RecentRoom", 0}, {true, "participants", 2}},
         {"push OpenRoom fade 50", "push RecentRoom fade 50", "reset participants left 300"},
         {"participants"}},
        {"chat over chatrooms, and back rebuilds chatrooms",
         {{true, "chatrooms", 0}, {true, "chat", 2}, {false, "", 0}},
         {"reset chatrooms fade 50", "push chat left 300", "reset chatrooms fade 50"},
         {"chatrooms"}},
        {"moving between root pages keeps one view",
         {{true, "chatrooms", 0}, {true, "participants", 0}, {true, "chatrooms", 0}},
         {"reset chatrooms fade 50", "reset participants fade 50", "reset chatrooms fade 50"},
         {"chatrooms"}},
        {"leaving the exit page onto a root page rebuilds it",
         {{true, "videochat", 0}, {true, "Exit", 0}, {false, "", 0}},
         {"reset videochat fade 50", "push Exit fade 50", "reset videochat fade 50"},
         {"videochat"}},
        {"popping past a root page shows the page below it",
         {{true, "presentation", 0}, {true, "profile", 0}, {false, "", 0}, {false, "", 0}},
         {"reset presentation fade 50", "push profile fade 50", "reset presentation fade 50", "reset login fade 50"},
         {"login"}},
        {"the top page again changes nothing", {{true, "login", 0}}, {}, {"login"}},
        {"popping the last page leaves the views as they are", {{false, "", 0}}, {"pop fade 50"}, {}},
        {"the empty name is no page", {{true, "", 0}}, {}, {"login"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        while (ui->stack().size() > 1) ui->popPage();
        // The row that pops the only page leaves the session empty, so login is pushed again for
        // the row after it.
        if (ui->stack().empty()) ui->pushPage("login");
        // Unwinding the session also drives the view, so its stack and log are set by hand to the
        // known start.
        view.stack = {"login"};
        view.log.clear();
        for (const auto& s : row.steps) {
            if (s.push)
                ui->pushPage(s.page, {}, s.transition);
            else
                ui->popPage(s.transition);
        }
        EXPECT_EQ(view.log, row.ops);
        EXPECT_EQ(view.stack, row.views);
    }
}

TEST_F(Navigator, SilentRecordThenPopPopsAView) {
    ui->pushPage("participants");
    ui->pushPage("SplitParticipants", {}, 1);
    ui->pushPage("SplitParticipants", PageDetails("a user"), 1);  // recorded silently
    EXPECT_EQ(view.stack, (std::vector<QString>{"participants", "SplitParticipants"}));
    view.log.clear();
    // The session holds two SplitParticipants entries and the view one. The page name stays the
    // same after this pop, yet the navigator still pops a view, with code 2 giving the left slide
    // of 300 ms.
    ui->popPage(2);
    EXPECT_EQ(ui->currentPage(), "SplitParticipants");
    EXPECT_EQ(view.log, std::vector<QString>{"pop left 300"});
}

TEST_F(Navigator, TransitionStartReportsThePageBelowTheTopAsItReadsThen) {
    std::vector<std::optional<QString>> started;
    ui->pageTransitionStartSignal().add([&](const std::optional<QString>& p) { started.push_back(p); });
    ui->pushPage("chatrooms");
    view.started.dispatch();
    ui->pushPage("chat", {}, 2);
    ui->pushPage("Exit");  // announced before the view got round to the chat transition
    // The session now holds login, chatrooms, chat, Exit, so the page below the top is chat,
    // although the transition was the one to chat.
    view.started.dispatch();
    EXPECT_EQ(started, (std::vector<std::optional<QString>>{QString("login"), QString("chat")}));
}

TEST_F(Navigator, BackKeyPushesExitOnceAndNothingWhileLoading) {
    ui->pushPage("videochat");
    runtime->pressBackKey();
    EXPECT_EQ(pages(), (std::vector<QString>{"login", "videochat", "Exit"}));
    EXPECT_EQ(view.log.back(), "push Exit fade 50");
    runtime->pressBackKey();  // on the exit page itself
    EXPECT_EQ(pages(), (std::vector<QString>{"login", "videochat", "Exit"}));

    ui->popPage();
    ui->setLoading(true);
    // The log size is compared because the log already holds entries from the steps before.
    const auto before = view.log.size();
    runtime->pressBackKey();
    EXPECT_EQ(pages(), (std::vector<QString>{"login", "videochat"}));
    EXPECT_EQ(view.log.size(), before);
    ui->setLoading(false);
    runtime->pressBackKey();
    EXPECT_EQ(ui->currentPage(), "Exit");
}

TEST_F(Navigator, EndingStopsListeningAndDisposesTheView) {
    ctx.mediators().viewRemoved(&view);
    EXPECT_EQ(view.disposed, 1);
    EXPECT_EQ(runtime->backKeySignal().numListeners(), 0u);
    EXPECT_EQ(view.started.numListeners(), 0u);
    view.log.clear();
    // The session still takes the page, but no view operation follows and the back key no longer
    // pushes Exit.
    ui->pushPage("OpenRoom");
    runtime->pressBackKey();
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(ui->currentPage(), "OpenRoom");
}
