/*
 * Checks that a loading overlay follows the ui's loading flag for as long as its view is
 * registered with the mediators. Registering hides the overlay, raising the flag shows it and
 * leaves the shell alone, and lowering the flag swaps the overlay for the shell.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "ShellFixture.h"
#include "view/ui/loading/ILoadingScreen.h"

namespace {
class FakeLoadingScreen : public QObject, public ILoadingScreen {
public:
    void setVisible(bool v) override { visible = v; }
    void setIncludeInLayout(bool i) override { included = i; }
    void dispose() override { ++disposed; }
    // Starts as true, so being hidden after viewAdded has to come from the mediator.
    bool visible = true;
    bool included = true;
    int disposed = 0;
};
}  // namespace

using LoadingOverlay = ShellFixture;

TEST_F(LoadingOverlay, CoversWhileLoadingAndShowsTheShellWhenDone) {
    FakeLoadingScreen overlay;
    ctx.mediators().viewAdded(&overlay);
    EXPECT_FALSE(overlay.visible);
    EXPECT_FALSE(overlay.included);

    parts->mainshell().setVisible(false);  // a new join hides the shell
    ui->setLoading(true);
    ui->setLoading(true);
    EXPECT_TRUE(overlay.visible);
    EXPECT_TRUE(overlay.included);
    EXPECT_FALSE(parts->mainshell().visible());

    ui->setLoading(false);
    EXPECT_FALSE(overlay.visible);
    EXPECT_FALSE(overlay.included);
    EXPECT_TRUE(parts->mainshell().visible());

    // Also when no join was loading.
    parts->mainshell().setVisible(false);
    ui->setLoading(false);
    EXPECT_TRUE(parts->mainshell().visible());

    ctx.mediators().viewRemoved(&overlay);
    EXPECT_EQ(overlay.disposed, 1);
    // Removal cut the tie: the flag no longer reaches the overlay.
    ui->setLoading(true);
    EXPECT_FALSE(overlay.visible);
}
