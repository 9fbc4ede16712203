// Starts the real application root offscreen and looks at what it shows.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "Main.h"
#include "model/IUserUISession.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

// Searches the visual tree (pages pushed on a StackView are not its QObject children).
QQuickItem* findVisible(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0 && root->height() > 0) return root;
    for (auto* child : root->childItems())
        if (auto* found = findVisible(child, name)) return found;
    return nullptr;
}

}  // namespace

TEST(ClientStart, ShowsTheLoginPageAfterEveryConfigurationIsInstalled) {
    Main root;
    ASSERT_NO_THROW(root.start());
    QQuickWindow* window = root.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // The login page comes first; started without a join link, it hands over to the open-room
    // page.
    auto ui = root.context().injector().get<IUserUISession>();
    EXPECT_EQ(ui->currentPage(), PagesENUM::OPENROOM);
    const auto& made = root.context().history();
    const auto login = std::find(made.begin(), made.end(), "mediator LoginPageViewMediator");
    const auto openRoom = std::find(made.begin(), made.end(), "mediator OpenRoomViewMediator");
    EXPECT_TRUE(login != made.end() && openRoom != made.end() && login < openRoom);

    QQuickItem* page = nullptr;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (page = findVisible(window->contentItem(), "OpenRoomPage")) != nullptr; }));

    // Every configuration ran before the first mediator was made.
    const auto& h = root.context().history();
    std::size_t configs = 0, firstMediator = h.size();
    for (std::size_t i = 0; i < h.size(); ++i) {
        if (h[i].rfind("config ", 0) == 0) ++configs;
        if (h[i].rfind("mediator ", 0) == 0 && firstMediator == h.size()) firstMediator = i;
    }
    EXPECT_EQ(configs, 32u);
    EXPECT_EQ(firstMediator, 32u);
    EXPECT_NE(std::find(h.begin(), h.end(), "mediator LoginPageViewMediator"), h.end());

    EXPECT_TRUE(window->grabWindow().save(screensDir() + "/start-login.png"));
}
