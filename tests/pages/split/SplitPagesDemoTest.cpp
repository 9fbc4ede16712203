// The three split layouts at 1280x800 and 160 dpi, in the real root joined to the demo meeting
// of the fake meeting server (its participants, its public chat as the server sends it), grabbed
// into <build>/screens.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "Main.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/QtRuntime.h"
#include "core/shell/MainParts.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "model/chat/ChatMessages.h"
#include "model/chat/IChatMessagesSession.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

// The demo meeting, its join served over http on this test's private network's port 80; it
// ends when its standard input closes.
struct DemoMeeting {
    // Holds the server's log. Declared before proc, so it is destroyed after it and the directory
    // outlives the process that writes there.
    QTemporaryDir dir;
    QProcess proc;
    // The first line the server prints, parsed as JSON. It stays an empty object if the process
    // never starts, exits early or prints something else.
    QJsonObject ready;

    DemoMeeting() {
        proc.setProgram("python3");
        proc.setArguments({sourceDir() + "/tests/fake/meeting.py", "--demo", "--watch-stdin", "--tick", "0.5", "--log",
                           dir.filePath("log.json"), "--http-port", "80", "--https-port", "off"});
        // Only stderr is passed through to the test's own output; stdout stays readable here,
        // because the ready line arrives on it.
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.start();
        // If python3 can't be started, the state is not Running, the loop below is skipped and
        // readLine() gives nothing, so join() is empty and the test stops at its check of it.
        proc.waitForStarted(5000);
        while (proc.state() == QProcess::Running && !proc.canReadLine()) proc.waitForReadyRead(100);
        ready = QJsonDocument::fromJson(proc.readLine()).object();
    }
    ~DemoMeeting() {
        // End of input is the server's signal to quit. It gets three seconds, then is killed; the
        // second wait lets the killed process finish before proc is destroyed.
        proc.closeWriteChannel();
        if (!proc.waitForFinished(3000)) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }
    QString join() const { return ready.value("join").toString(); }
};

// Depth first, parents before children. An item that is hidden or has no width is left out, but
// its children are still visited. The root must not be null.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0) out << root;
    for (auto* c : root->childItems()) collect(c, name, out);
}
// Accepts a null root, so lookups can be nested: a missing outer item gives null instead of a
// crash.
QQuickItem* first(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    if (root) collect(root, name, out);
    return out.isEmpty() ? nullptr : out.front();
}
QQuickItem* paneShows(QQuickItem* root, const char* pane) {
    QQuickItem* stack = first(first(root, pane), "paneStack");
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}
// Within the window, and not overlapping the other.
bool inside(QQuickItem* item, QQuickWindow* w) {
    // Scene coordinates are the window's own. Right and bottom get half a pixel of slack for
    // fractional layout sizes.
    const QRectF r = item->mapRectToScene(item->boundingRect());
    return r.left() >= 0 && r.top() >= 0 && r.right() <= w->width() + 0.5 && r.bottom() <= w->height() + 0.5;
}

}  // namespace

TEST(SplitPagesDemo, TheThreeLayoutsAtTabletSize) {
    QTemporaryDir runtimeDir, store;
    ASSERT_TRUE(runtimeDir.isValid() && store.isValid());
    // The environment is set before Main is constructed, so its start-up already sees these
    // values.
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    qputenv("QV_SAVE_DATA_DIR", store.path().toLocal8Bit());
    qputenv("QV_SCREEN_DPI", "160");
    // Declared before root, so at the end the application is torn down while the meeting is still
    // running.
    DemoMeeting demo;
    ASSERT_FALSE(demo.join().isEmpty());

    Main root;
    root.useNotifications<FakeLocalNotifications>();
    root.start();
    QQuickWindow* window = root.window();
    ASSERT_NE(window, nullptr);
    window->resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto& in = root.context().injector();
    auto ui = std::dynamic_pointer_cast<UserUISession>(in.get<IUserUISession>());
    auto session = std::dynamic_pointer_cast<UserSession>(in.get<IUserSession>());
    auto chat = in.get<IChatMessagesSession>();
    auto runtime = std::dynamic_pointer_cast<QtRuntime>(root.runtime());
    ASSERT_TRUE(ui && session && chat && runtime);
    runtime->invokeWith({demo.join()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->currentPage() == PagesENUM::VIDEO_CHAT; }, 30000));
    ASSERT_TRUE(root.isTabletLandscape());
    // A few turns of the demo: more of its chat.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat->publicChat().count() >= 4; }, 15000));

    QQuickItem* stack = window->findChild<QQuickItem*>("pageStack");
    // Each round first waits 60 ms, so that a transition not yet begun isn't taken for a finished
    // one, then up to 2 s for the stack to be idle. Three rounds also catch a transition that
    // follows another. A timeout is not reported.
    auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(60);
            QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000);
        }
    };
    // A null item records a failure but leaves only this lambda; the test body carries on.
    auto tap = [&](QQuickItem* item) {
        ASSERT_TRUE(item);
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
        settle();
    };
    // Asked anew after each push, since the current item changes with it.
    auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    auto save = [&](const char* file) { return window->grabWindow().save(screensDir() + "/" + file); };

    // The participants, as the bottom menu opens them; then one of them picked.
    ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(""));
    settle();
    QList<QQuickItem*> rows;
    collect(window->contentItem(), "participantRow", rows);
    QQuickItem* li = nullptr;
    for (QQuickItem* r : rows)
        if (r->property("label").toString().startsWith("Li Wei")) li = r;
    tap(li);
    QQuickItem* page = top();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), "SplitParticipantsPage");
    QQuickItem* details = paneShows(page, "participantDetails");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->objectName(), "userdetaisPage");
    // Compares pointers: the recorded details must hold the session's own user object, not a copy.
    EXPECT_EQ(ui->currentPageDetails().user(), session->userList()->getUser("u-li"));
    QQuickItem* list = paneShows(page, "participantsList");
    ASSERT_TRUE(list);
    EXPECT_TRUE(inside(list, window) && inside(details, window));
    // The edges may touch: the list has to end where the details begin, or before.
    EXPECT_LE(list->mapRectToScene(list->boundingRect()).right(),
              details->mapRectToScene(details->boundingRect()).left());
    EXPECT_TRUE(save("split-participants-tablet.png"));

    // The chat rooms and the public chat beside them.
    ui->pushPage(PagesENUM::SPLITCHAT, PageDetails(""));
    settle();
    page = top();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), "SplitChatPage");
    QQuickItem* chatPage = paneShows(page, "participantDetails");
    ASSERT_TRUE(chatPage);
    EXPECT_EQ(chatPage->objectName(), "chatViewStyle");
    // At least the four messages waited for above.
    EXPECT_GE(first(chatPage, "chatlist")->property("count").toInt(), 4);
    EXPECT_EQ(paneShows(page, "participantsList")->objectName(), "chatroomsPage");
    EXPECT_TRUE(save("split-chat-tablet.png"));

    // The settings, as the profile button opens them; then the lock viewers page.
    ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(""));
    settle();
    page = top();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), "SplitSettingsPage");
    // Empty details name no settings page, so the pane starts on audio.
    EXPECT_EQ(paneShows(page, "settingsNavigator")->objectName(), "AudioSettingsPage");
    tap(first(page, "lockViewersBtn"));
    // The tap changes the right pane only; the main stack keeps the same page object.
    EXPECT_EQ(top(), page);
    EXPECT_EQ(paneShows(page, "settingsNavigator")->objectName(), "LockSettingsPage");
    EXPECT_TRUE(first(page, "profilePage"));
    EXPECT_TRUE(save("split-settings-tablet.png"));

    // The environment belongs to the whole process, so later tests would otherwise inherit this
    // density.
    qunsetenv("QV_SCREEN_DPI");
}
