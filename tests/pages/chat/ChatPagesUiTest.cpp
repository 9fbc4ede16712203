// The real root offscreen with the three chat pages on a filled chat model: PNGs land in
// <build>/screens. A message carrying an image tag is shown while a local HTTP listener waits
// for the fetch that must never come.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTest>

#include "Main.h"
#include "core/shell/MainParts.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "model/chat/IChatMessagesSession.h"
#include "support/TestPaths.h"
#include "support/Wait.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

// Depth-first search in childItems() order that returns the first match, or null. A match must
// also be visible, which in Qt Quick takes hidden ancestors into account, and wider than 0, so a
// page kept hidden under another one with the same objectName is passed over.
QQuickItem* findShown(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0) return root;
    for (auto* child : root->childItems())
        if (auto* found = findShown(child, name)) return found;
    return nullptr;
}

// Collects matches parent first, hidden and zero-width items included, so a caller should start
// from an item already found with findShown. The list is appended to, not cleared.
void findAll(QQuickItem* root, const QString& name, QList<QQuickItem*>& out) {
    if (root->objectName() == name) out.append(root);
    for (auto* child : root->childItems()) findAll(child, name, out);
}

// Counts the connections a fetch would open.
struct Listener {
    QTcpServer server;
    int requests = 0;
    Listener() {
        // Port 0 lets the system pick a free port, so parallel runs do not clash. url() reads the
        // chosen port back and therefore makes sense only after this call has succeeded.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several pending sockets, hence the loop until
            // null. Connections are counted, not HTTP requests, and each is closed without a
            // reply.
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++requests;
                s->close();
                s->deleteLater();
            }
        });
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server.serverPort()).arg(QString::fromLatin1(path));
    }
};

// Starts the whole application for one test and hands out its window and model. If there is no
// window the constructor returns early and ui, session and chat stay null, so a test must check
// window before it calls anything else.
struct Meeting {
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<IChatMessagesSession> chat;

    Meeting(int w, int h) {
        // Set before root.start() so that startup already runs with this value. The destructor
        // takes it out of the environment again, so it does not leak into later tests in the
        // process.
        qputenv("QV_SCREEN_DPI", "160");
        root.start();
        window = root.window();
        if (!window) return;
        window->resize(w, h);
        auto& in = root.context().injector();
        // The casts reach the concrete classes behind the injected interfaces; each yields null if
        // the injector provides another class.
        ui = std::dynamic_pointer_cast<UserUISession>(in.get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(in.get<IUserSession>());
        chat = in.get<IChatMessagesSession>();
    }
    ~Meeting() { qunsetenv("QV_SCREEN_DPI"); }

    // Call this after each page change. The first spin lets the change begin before "busy" is
    // read, then the wait covers the transition, and the last spin leaves time for layout. The
    // wait's result is ignored, so after 2000 ms the test simply goes on and a later check has to
    // fail.
    void settle() const {
        spin(30);
        QQuickItem* stack = window->findChild<QQuickItem*>("pageStack");
        if (stack) waitFor([&] { return !stack->property("busy").toBool(); }, 2000);
        spin(30);
    }
    // QImage::save returns false for an empty image as well, so a failed grab is reported like a
    // failed write.
    bool save(const QString& file) const { return window->grabWindow().save(screensDir() + "/" + file); }
    QQuickItem* shown(const char* name) const { return findShown(window->contentItem(), name); }

    UserPtr add(const QString& id, const QString& name, const QString& role = User::VIEWER) {
        auto u = std::make_shared<User>();
        u->setUserID(id);
        u->setName(name);
        u->setRole(role);
        session->userList()->addUser(u);
        return u;
    }
    // Builds a public message unless a recipient is passed; the defaults for toId and toName are
    // the public chat's own.
    static ChatMessageVO record(const QString& fromId, const QString& fromName, const QString& text, double minutes,
                                const QString& toId = ChatMessageVO::PUBLIC_CHAT_USERID,
                                const QString& toName = ChatMessageVO::PUBLIC_CHAT_USERNAME) {
        ChatMessageVO r;
        // The type follows from the recipient id alone, so the two cannot disagree: "me-1" as toId
        // gives a private message.
        r.chatType =
            toId == ChatMessageVO::PUBLIC_CHAT_USERID ? ChatMessageVO::PUBLIC_CHAT : ChatMessageVO::PRIVATE_CHAT;
        r.fromUserID = fromId;
        r.fromUsername = fromName;
        r.fromColor = QStringLiteral("0");
        // Minutes become milliseconds on a fixed base, so the records carry the same times in
        // every run: minutes = 2 adds 120000.
        r.fromTime = 1798570800000.0 + minutes * 60000.0;
        r.fromTimezoneOffset = 0;
        r.fromLang = QStringLiteral("en");
        r.message = text;
        r.toUserID = toId;
        r.toUsername = toName;
        return r;
    }

    // The demo meeting's people and talk, as the receivers would file them.
    void fill(const Listener& images) {
        // This id matches the first person added below and is the receiver or sender in the
        // private records, which makes Maria the local user.
        session->setUserId("me-1");
        add("me-1", "Maria Souza", User::MODERATOR);
        add("u-ana", "Ana Lima");
        add("u-bruno", "Bruno Carvalho");
        add("u-carla", "Carla Mendes de Albuquerque Figueiredo");
        add("u-davi", "Davi Rocha");
        ChatMessages& pub = chat->publicChat();
        pub.newChatMessage(record("system", "Quorvia", "Welcome to the demo meeting!", 0));
        pub.newChatMessage(record("u-ana", "Ana Lima", "Good morning <b>everyone</b>, slides are <i>up</i>.", 2));
        pub.newChatMessage(record("u-bruno", "Bruno Carvalho",
                                  "Before we start: the budget figures in section three changed since the last "
                                  "meeting, so please read the new version before you comment, and keep your "
                                  "questions for the end so that we finish on time.",
                                  3));
        // Mixes an image pointing at the listener, a script, a javascript link and bare angle
        // brackets in one message. If the image tag reached a styled text, the load would show up
        // in images.requests.
        pub.newChatMessage(record("u-davi", "Davi Rocha",
                                  "look <img src=\"" + images.url("x.png") +
                                      "\"> <script>alert(1)</script>"
                                      "<a href=\"javascript:alert(1)\">free prize</a> a < b > c",
                                  4));
        pub.newChatMessage(record("u-ana", "Ana Lima",
                                  "Agenda: <a href=\"https://example.org/agenda\">example.org/agenda</a> "
                                  "<font color=\"#d93025\">red items first</font>",
                                  5));
        chat->newPrivateMessage("u-ana", "Ana Lima",
                                record("u-ana", "Ana Lima", "Can you share the file?", 6, "me-1", "Maria Souza"));
        chat->newPrivateMessage("u-ana", "Ana Lima", record("u-ana", "Ana Lima", "Thanks!", 7, "me-1", "Maria Souza"));
        // The first two arguments name the partner, not the sender. This message comes from me-1
        // but is filed under u-carla, which gives Carla a row of her own.
        chat->newPrivateMessage("u-carla", "Carla Mendes de Albuquerque Figueiredo",
                                record("me-1", "Maria Souza", "See you after the break", 8, "u-carla", "Carla"));
    }
    void meetingShell() {
        MainParts& parts = root.parts();
        parts.topActionBar().setVisible(true);
        parts.bottomMenu().setVisibility(true);
    }
};

// Walks one path through the pages: room list, public chat, back to the list, participant choice,
// private chat. Each step starts from the page the previous one left open. The tag goes into the
// PNG names, so runs at different sizes do not overwrite each other.
void showChatPages(int w, int h, const char* tag) {
    // Declared before the Meeting so that it is destroyed after it: the listener is still there as
    // long as a page could try to load something.
    Listener images;
    ASSERT_TRUE(images.server.isListening());
    Meeting m(w, h);
    ASSERT_NE(m.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.window));
    m.fill(images);
    m.meetingShell();

    m.ui->pushPage(PagesENUM::CHATROOMS);
    m.settle();
    QQuickItem* rooms = m.shown("chatroomsPage");
    ASSERT_NE(rooms, nullptr);
    QList<QQuickItem*> titles;
    findAll(rooms, "title", titles);
    QStringList shownTitles;
    for (QQuickItem* t : titles) shownTitles << t->property("text").toString();
    // Ana's two messages share one row. The order matters further down, where rows are tapped by
    // index: 0 is the public chat and 3 the new-chat row.
    EXPECT_EQ(shownTitles,
              (QStringList{"Public chat", "Ana Lima", "Carla Mendes de Albuquerque Figueiredo", "+New private chat"}));
    EXPECT_EQ(m.root.parts().pageName().text(), "Chat (3)");
    EXPECT_TRUE(m.save(QStringLiteral("chat-%1-rooms.png").arg(tag)));

    // A tap on the public row opens the chat.
    ASSERT_TRUE(QMetaObject::invokeMethod(rooms, "rowTapped", Q_ARG(int, 0)));
    m.settle();
    QQuickItem* page = m.shown("chatViewStyle");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m.root.parts().pageName().text(), "Public chat");
    QList<QQuickItem*> messages;
    findAll(page, "message", messages);
    // An ASSERT, because messages[2] is indexed below. The five are the public messages from
    // fill(); the private ones must not appear here.
    ASSERT_EQ(messages.size(), 5);
    for (QQuickItem* t : messages) {
        const QString text = t->property("text").toString();
        EXPECT_FALSE(text.contains("<img", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains("<script", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains("javascript", Qt::CaseInsensitive)) << text.toStdString();
    }
    // The long message wraps within the row.
    EXPECT_GT(messages[2]->property("lineCount").toInt(), 1);
    EXPECT_LE(messages[2]->width(), page->width());
    // Give a fetch every chance to start: none comes.
    spin(500);
    EXPECT_EQ(images.requests, 0);
    EXPECT_TRUE(m.save(QStringLiteral("chat-%1-public.png").arg(tag)));

    // Control: the same tag in an unsanitised styled text would have been fetched, so the
    // listener does hear what it is waiting for.
    QQmlComponent control(qmlEngine(page));
    // The component is built on the page's own engine, so its image loading goes through the same
    // engine as that of the chat texts.
    control.setData("import QtQuick\nText { textFormat: Text.StyledText }", QUrl());
    std::unique_ptr<QObject> probe(control.create());
    ASSERT_NE(probe, nullptr);
    auto* probeItem = qobject_cast<QQuickItem*>(probe.get());
    // This puts the probe into the page's scene without giving it a QObject parent, so the
    // unique_ptr remains its owner.
    probeItem->setParentItem(page);
    probeItem->setProperty("text", QStringLiteral("<img src=\"%1\">").arg(images.url("control.png")));
    EXPECT_TRUE(waitFor([&] { return images.requests > 0; }, 3000));
    // Removed before the page is popped, so the extra item does not stay in the scene for the
    // steps and grabs that follow.
    probe.reset();

    // The select participant page, from the new-chat row.
    m.ui->popPage();
    m.settle();
    // Looked up afresh, since the pointer from before the chat was opened need not refer to the
    // page now on show.
    rooms = m.shown("chatroomsPage");
    ASSERT_NE(rooms, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(rooms, "rowTapped", Q_ARG(int, 3)));
    m.settle();
    QQuickItem* select = m.shown("selectparticipantPage");
    ASSERT_NE(select, nullptr);
    QList<QQuickItem*> names;
    findAll(select, "userName", names);
    // Five people were added and one of them is the local user, which leaves four to choose from.
    EXPECT_EQ(names.size(), 4);
    EXPECT_EQ(m.root.parts().pageName().text(), "Select participant");
    EXPECT_TRUE(m.save(QStringLiteral("chat-%1-select.png").arg(tag)));

    // A pick opens the private chat, with its messages.
    ASSERT_TRUE(QMetaObject::invokeMethod(select, "rowTapped", Q_ARG(int, 0)));
    m.settle();
    EXPECT_NE(m.shown("chatViewStyle"), nullptr);
    EXPECT_TRUE(m.save(QStringLiteral("chat-%1-private.png").arg(tag)));
}

TEST(ChatPagesUi, Phone) { showChatPages(360, 640, "phone"); }
// A tablet upright; held in landscape, these pages open the split chat page instead.
TEST(ChatPagesUi, TabletPortrait) { showChatPages(800, 1280, "tablet"); }

}  // namespace
