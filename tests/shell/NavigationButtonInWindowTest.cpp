// A navigation button of the real root that leaves the window and comes back: each stay gets a
// new mediator, and the button navigates in every one of them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "Main.h"
#include "core/runtime/FakeRuntime.h"
#include "model/IUserUISession.h"
#include "view/navigation/NavigationButton.h"

TEST(NavigationButtonInWindow, NavigatesAgainAfterLeavingAndComingBack) {
    Main root;
    root.useRuntime<FakeRuntime>();
    root.start();
    ASSERT_NE(root.window(), nullptr);
    auto ui = root.context().injector().get<IUserUISession>();
    auto& mediators = root.context().mediators();
    const auto home = ui->currentPage();
    ASSERT_TRUE(home);

    NavigationButton button;
    button.setNavigateTo({"Exit"});
    for (int stay = 1; stay <= 3; ++stay) {
        SCOPED_TRACE(stay);
        button.setParentItem(root.window()->contentItem());
        ASSERT_TRUE(mediators.hasMediator(&button));
        button.click();
        EXPECT_EQ(ui->currentPage(), "Exit");
        ui->popPage();
        ASSERT_EQ(ui->currentPage(), home);

        // Out of the window: no mediator, and a click goes nowhere.
        button.setParentItem(nullptr);
        ASSERT_FALSE(mediators.hasMediator(&button));
        button.click();
        EXPECT_EQ(ui->currentPage(), home);
    }
    // The login page's join, which fails at once without a link, ends its run on the loop.
    QCoreApplication::processEvents();
}
