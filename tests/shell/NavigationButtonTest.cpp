/*
 * Drives a navigation button through its mediator without any window. A click on the fake
 * dispatches its signal, the mediator reads the button's target, details and transition, and the
 * resulting command changes the page stack in the UI session. The fixture records the announced
 * page changes, so the tests can tell an announced change from a silent one. The last test
 * dispatches the command's signal itself, with no button in between.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "ShellFixture.h"
#include "command/NavigateToSignal.h"
#include "view/navigation/INavigationButton.h"

namespace {

class FakeNavigationButton : public QObject, public INavigationButton {
public:
    NavigationSignal& navigationSignal() override { return signal; }
    int transitionAnimation() const override { return transition; }
    void setTransitionAnimation(int t) override { transition = t; }
    QStringList navigateTo() const override { return targets; }
    void setNavigateTo(const QStringList& t) override { targets = t; }
    QString pageDetails() const override { return details; }
    void setPageDetails(const QString& d) override { details = d; }
    // Removes the listeners as well as counting, so once the button is disposed a click reaches
    // nobody.
    void dispose() override {
        ++disposed;
        signal.removeAll();
    }
    void click() { signal.dispatch(); }

    NavigationSignal signal;
    int transition = 0;
    QStringList targets;
    QString details;
    int disposed = 0;
};

struct NavigationButtons : ShellFixture {
    FakeNavigationButton button;
    std::vector<std::tuple<std::optional<QString>, bool, int>> changes;
    // Login is pushed before the recorder is added, so that first push is not in the list. The
    // mediator exists as soon as viewAdded returns, which the assertion confirms.
    void SetUp() override {
        ShellFixture::SetUp();
        ui->pushPage("login");
        ui->pageChangedSignal().add(
            [this](const std::optional<QString>& p, bool removed, int t) { changes.emplace_back(p, removed, t); });
        ctx.mediators().viewAdded(&button);
        ASSERT_TRUE(ctx.mediators().hasMediator(&button));
    }
    // The button is destroyed before the members of the base fixture, so its mediator is ended
    // while the button is still alive.
    void TearDown() override { ctx.mediators().viewRemoved(&button); }
};

}  // namespace

TEST_F(NavigationButtons, ClickSendsTargetDetailsAndTransitionAsTheyAreThen) {
    const struct {
        const char* name;
        QStringList before;  // pages pushed after "login"
        QStringList targets;
        QString details;
        int transition;
        std::vector<QString> after;
        bool announced;
    } rows[] = {
        {"pushes the first target", {}, {"OpenRoom", "ignored"}, "", 2, {"login", "OpenRoom"}, true},
        {"\"last\" pops with the transition", {"OpenRoom"}, {"last"}, "", 1, {"login"}, true},
        {"the top page with no details is nothing", {"profile"}, {"profile"}, "", 0, {"login", "profile"}, false},
        {"the top page with details is recorded silently",
         {"SplitSettings"},
         {"SplitSettings"},
         "AudioSettings",
         0,
         {"login", "SplitSettings", "SplitSettings"},
         false},
        {"an empty target is ignored", {"OpenRoom"}, {""}, "", 0, {"login", "OpenRoom"}, false},
        {"no target at all is ignored", {"OpenRoom"}, {}, "", 0, {"login", "OpenRoom"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        while (ui->stack().size() > 1) ui->popPage();
        for (const QString& p : row.before) ui->pushPage(p);
        // Bringing the stack to the row's start also announces changes, so the list is emptied
        // just before the click.
        changes.clear();
        button.targets = {"somewhere else"};
        button.targets = row.targets;  // the value at the click counts
        button.details = row.details;
        button.transition = row.transition;
        ASSERT_NO_THROW(button.click());
        EXPECT_EQ(pages(), row.after);
        // A silent record grows the stack without an announcement: SplitSettings over itself with
        // details adds a third entry, yet the list stays empty.
        ASSERT_EQ(changes.size(), row.announced ? 1u : 0u);
        if (row.announced) EXPECT_EQ(std::get<2>(changes[0]), row.transition);
    }
    EXPECT_EQ(ui->currentPageDetails().text(), "");
}

TEST_F(NavigationButtons, DetailsTravelWithThePush) {
    button.targets = {"SplitSettings"};
    button.details = "CameraSettings";
    button.click();
    EXPECT_EQ(ui->currentPage(), "SplitSettings");
    EXPECT_EQ(ui->currentPageDetails().text(), "CameraSettings");
}

TEST_F(NavigationButtons, EndingDisposesTheButtonAndStopsListening) {
    ctx.mediators().viewRemoved(&button);
    EXPECT_EQ(button.disposed, 1);
    EXPECT_EQ(button.signal.numListeners(), 0u);
    button.targets = {"OpenRoom"};
    button.click();
    EXPECT_EQ(pages(), std::vector<QString>{"login"});
}

TEST_F(NavigationButtons, CommandAloneRejectsAnEmptyTarget) {
    auto navigate = ctx.injector().get<NavigateToSignal>();
    ASSERT_NO_THROW(navigate->dispatch(QString(), PageDetails(), 0));
    EXPECT_EQ(pages(), std::vector<QString>{"login"});
    navigate->dispatch("OpenRoom", PageDetails(), 0);
    // The push and the pop by "last" announce one change each, which makes two; the rejected empty
    // target adds none.
    navigate->dispatch("last", PageDetails(), 2);
    EXPECT_EQ(pages(), std::vector<QString>{"login"});
    EXPECT_EQ(changes.size(), 2u);
}
