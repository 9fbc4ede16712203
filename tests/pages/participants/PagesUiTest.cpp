// The participants and user details pages in the real root, offscreen, with a meeting filled in
// the session model as the server's messages would fill it: on a phone through the navigator,
// and at tablet-landscape size as the pages draw in a pane. PNGs land in <build>/screens.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Main.h"
#include "core/shell/MainParts.h"
#include "model/ConferenceParameters.h"
#include "model/LockSettings.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "view/navigation/pages/PagesENUM.h"

// Lets GoogleTest print a mismatch as one readable line. It stays outside the unnamed namespace so
// that the lookup by argument type finds it.
void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(", ").toStdString(); }

namespace {

QString screens() {
    const QString out = QString::fromLocal8Bit(qgetenv("QV_BINARY_DIR")) + "/screens";
    QDir().mkpath(out);
    return out;
}

// Walks the tree depth first, so matches come parent before child and in child order. isVisible()
// is also false for an item with a hidden ancestor, so a hidden branch adds nothing. A faded item
// still counts as visible and is collected; drawn() is the stricter check.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out) {
    if (root->objectName() == name && root->isVisible()) out << root;
    for (auto* c : root->childItems()) collect(c, name, out);
}
QList<QQuickItem*> all(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    collect(root, name, out);
    return out;
}
// Null when nothing visible has the name. The root itself must not be null.
QQuickItem* first(QQuickItem* root, const QString& name) {
    const auto found = all(root, name);
    return found.isEmpty() ? nullptr : found.front();
}
// Drawn: in the tree, visible and not faded out, up to the root.
bool drawn(QQuickItem* item, QQuickItem* root) {
    // Opacity is not passed down to an item's own property, so each ancestor below the root is
    // looked at. A null item skips the loop and counts as not drawn, which lets callers pass the
    // result of first() straight in.
    for (QQuickItem* i = item; i && i != root; i = i->parentItem())
        if (!i->isVisible() || i->opacity() == 0) return false;
    return item != nullptr;
}
// Matches by the start of the label, so "Alexandra" is enough to find the long name.
QQuickItem* rowOf(QQuickItem* root, const QString& label) {
    for (QQuickItem* row : all(root, "participantRow"))
        if (row->property("label").toString().startsWith(label)) return row;
    return nullptr;
}
// The result follows the order of this table and not the order on screen, so expected lists must
// be written in the table's order.
QStringList drawnIcons(QQuickItem* row) {
    static const char* icons[] = {"presentationIcon", "profileIcon", "handIcon",   "agreeIcon",      "sadIcon",
                                  "cameraIcon",       "micIcon",     "micOffIcon", "listenOnlyIcon", "lockIcon"};
    QStringList out;
    for (const char* n : icons)
        if (QQuickItem* i = first(row, n); i && drawn(i, row)) out << n;
    return out;
}

struct Meeting {
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<UserList> users;
    std::vector<std::unique_ptr<QQuickWindow>> panes;

    // Leaves early when the root has no window, and ui, session and users are then null. That is
    // why the tests assert the window before using anything else.
    Meeting(int w, int h, const QString& myRole) {
        qputenv("QV_SCREEN_DPI", "160");
        root.start();
        window = root.window();
        if (!window) return;
        window->resize(w, h);
        auto& in = root.context().injector();
        ui = std::dynamic_pointer_cast<UserUISession>(in.get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(in.get<IUserSession>());
        users = session->userList();
        std::dynamic_pointer_cast<ConferenceParameters>(in.get<IConferenceParameters>())
            ->load(QJsonObject{{"guest", "false"}});
        // The model is filled before any page is pushed, so the pages are built from a complete
        // meeting.
        fill(myRole);
        root.parts().topActionBar().setVisibility(true);
        root.parts().bottomMenu().setVisibility(true);
    }
    ~Meeting() {
        // The panes hold items made by the root's QML engine, so they are destroyed while that
        // engine still exists.
        panes.clear();
        qunsetenv("QV_SCREEN_DPI");
    }

    UserPtr add(const QString& id, const QString& name, const QString& role = User::VIEWER) {
        auto u = std::make_shared<User>();
        u->setUserID(id);
        u->setName(name);
        u->setRole(role);
        // Added only once id, name and role are set, so what listens to the list never sees a
        // half-filled user.
        users->addUser(u);
        return u;
    }
    void fill(const QString& myRole) {
        // The session learns the local id before the user with that id is added, so w_1 can be
        // recognised as the local user.
        session->setUserId("w_1");
        add("w_1", "Maria Silva", myRole);
        // The last two arguments say whether the user is muted and whether they are talking:
        // false, true for w_2 leads to the speaking microphone, and true, false for w_3 to
        // micOffIcon.
        users->userJoinAudio("w_1", "v1", false, false);
        add("w_2", "Daniel Okafor", User::MODERATOR);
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
        users->userJoinAudio("w_5", "v5", false, false);
        add("w_6", "Jonas Becker")->setLocked(true);
        users->userJoinAudio("w_6", "v6", true, false);
        // Long enough to be cut short at phone width, which checkParticipants looks for.
        add("w_7", "Alexandra Konstantinopoulou-Vasquez de la Fuente");
        users->statusChange("w_7", User::AGREE);
        // A name with markup in it, to show that rows print it as written and do not render it.
        add("w_8", "<b>Eve</b> <img src=x>");
        auto guest = [&](const QString& id, const QString& name) {
            auto g = std::make_shared<User>();
            g->setUserID(id);
            g->setName(name);
            g->setGuest(true);
            g->setWaitingForAcceptance(true);
            // Guests live in a list of their own, so the participant count stays at eight with
            // these two waiting.
            session->guestList()->addUser(g);
        };
        guest("g_1", "Carlos Mendes (guest)");
        guest("g_2", "Hannah Schmidt (guest)");
        session->lockSettings()->setLockedLayout(true);
    }
    // The first pause gives a page change time to begin; without it the stack could be polled
    // before it turns busy and the wait would end at once. The last pause lets the new page lay
    // itself out.
    void settle() const {
        QTest::qWait(30);
        QQuickItem* stack = window->findChild<QQuickItem*>("pageStack");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000));
        QTest::qWait(30);
    }
    // Skips an item of that name with no width, which has not been laid out.
    QQuickItem* page(const QString& name) const {
        for (QQuickItem* p : all(window->contentItem(), name))
            if (p->width() > 0) return p;
        return nullptr;
    }
    // A page's layout alone in a window of the given size, as it draws in a pane; its mediator
    // runs as under the navigator.
    QQuickItem* pane(const QString& file, int w, int h) {
        auto win = std::make_unique<QQuickWindow>();
        win->resize(w, h);
        QQmlComponent c(root.engine(), QUrl("qrc:/qt/qml/Quorvia/view/navigation/pages/" + file));
        auto* item = qobject_cast<QQuickItem*>(c.create());
        EXPECT_TRUE(item) << c.errorString().toStdString();
        if (!item) return nullptr;
        // Two different parents: the first makes the window delete the item, the second puts it
        // into the window's scene. Setting only one would leave the item either unshown or without
        // an owner.
        item->setParent(win.get());
        item->setParentItem(win->contentItem());
        // No navigator sizes the page here, so it gets its size by hand before the window is
        // shown.
        item->setSize(QSizeF(w, h));
        win->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win.get()));
        QTest::qWait(50);
        // Keeps the window alive after the return, and panes.back() is then the window to grab.
        // Only the pointer moves, so the returned item stays valid.
        panes.push_back(std::move(win));
        return item;
    }
    bool save(QQuickWindow* w, const QString& file) const { return w->grabWindow().save(screens() + "/" + file); }
};

void checkParticipants(QQuickItem* page, bool phone) {
    ASSERT_TRUE(page);
    QQuickItem* list = first(page, "participantslist");
    ASSERT_TRUE(list);
    // w_1 to w_8; the two guests are counted in their own list below.
    EXPECT_EQ(list->property("count").toInt(), 8);
    EXPECT_TRUE(drawn(first(page, "guestslist"), page));
    EXPECT_TRUE(drawn(first(page, "allguests"), page));
    EXPECT_EQ(all(page, "guestRow").size(), 2);

    // The icons fit a local user who is a moderator, and the function is called only for that
    // role. w_2 is both presenter and moderator and shows only presentationIcon.
    const std::pair<const char*, QStringList> rows[] = {
        {"Maria Silva", {"profileIcon", "micIcon"}}, {"Daniel Okafor", {"presentationIcon", "cameraIcon", "micIcon"}},
        {"Aiko Tanaka", {"handIcon", "micOffIcon"}}, {"Lucas Ferreira", {"listenOnlyIcon"}},
        {"Sofia Rossi", {"cameraIcon", "micIcon"}},  {"Jonas Becker", {"micOffIcon", "lockIcon"}},
    };
    for (const auto& [name, icons] : rows) {
        QQuickItem* row = rowOf(page, name);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(drawnIcons(row), icons) << name;
    }
    // Every row's audio slot and role slot line up, drawn or not.
    const QQuickItem* cam0 = first(rowOf(page, "Maria Silva"), "cameraIcon");
    // Neither of these two users has a camera on. Their icons are still found because they are
    // faded out and not hidden, and that is what keeps the slots in line from row to row.
    const QQuickItem* cam1 = first(rowOf(page, "Lucas Ferreira"), "cameraIcon");
    EXPECT_EQ(cam0->mapToScene({0, 0}).x(), cam1->mapToScene({0, 0}).x());
    // The talking presenter's microphone is the speaking one.
    EXPECT_EQ(first(rowOf(page, "Daniel Okafor"), "micIcon")->property("name").toString(), "ic_volume_up_black_32dip");

    // Names are plain text: tags show as written.
    QQuickItem* eve = first(rowOf(page, "<b>Eve</b>"), "labelDisplay");
    ASSERT_TRUE(eve);
    EXPECT_EQ(eve->property("text").toString(), "<b>Eve</b> <img src=x>");
    EXPECT_EQ(eve->property("textFormat").toInt(), Qt::PlainText);
    // A long name is cut short on a phone, not wrapped over the icons.
    if (phone) {
        EXPECT_TRUE(first(rowOf(page, "Alexandra"), "labelDisplay")->property("truncated").toBool());
    }
}

// Gives each drawn button as "name:label", so one comparison covers which buttons are offered and
// what they say. The order is that of the list here.
QStringList drawnButtons(QQuickItem* page) {
    QStringList out;
    for (const char* b : {"showCameraButton0", "showPrivateChat0", "clearStatusButton0", "makePresenterButton0",
                          "promoteButton0", "lockButton0", "unlockButton0"})
        if (QQuickItem* i = first(page, b); i && drawn(i, page))
            out << QString(b) + ":" + i->property("label").toString();
    return out;
}

}  // namespace

TEST(ParticipantsPagesUi, PhoneModerator) {
    Meeting m(360, 640, User::MODERATOR);
    ASSERT_NE(m.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.window));
    m.ui->pushPage(PagesENUM::PARTICIPANTS);
    m.settle();
    QQuickItem* page = m.page("participantsPage");
    checkParticipants(page, true);
    EXPECT_EQ(m.root.parts().pageName().text(), "Participants (8)");
    EXPECT_TRUE(m.save(m.window, "participants-phone-moderator.png"));

    // A tap on Jonas's row opens his details.
    QQuickItem* jonas = rowOf(page, "Jonas Becker");
    ASSERT_TRUE(jonas);
    // The row's centre is mapped to window coordinates, so the tap goes through the window's
    // normal event handling and must hit the row on its own.
    QTest::mouseClick(m.window, Qt::LeftButton, {}, jonas->mapToScene(jonas->boundingRect().center()).toPoint());
    m.settle();
    EXPECT_EQ(m.ui->currentPage(), PagesENUM::USER_DETAIS);
    QQuickItem* details = m.page("userdetaisPage");
    ASSERT_TRUE(details);
    EXPECT_EQ(m.root.parts().pageName().text(), "Jonas Becker");
    // w_6 is locked, so unlockButton0 appears and lockButton0 does not. With no camera and no mood
    // set, there is nothing to watch or clear.
    EXPECT_EQ(drawnButtons(details),
              (QStringList{"showPrivateChat0:Private chat", "makePresenterButton0:Make presenter",
                           "promoteButton0:Make moderator", "unlockButton0:Unlock"}));
    EXPECT_TRUE(drawn(first(details, "micOffIcon"), details));
    // A muted microphone still counts as media, so the text for having none stays away.
    EXPECT_FALSE(drawn(first(details, "noMediaText"), details));
    EXPECT_TRUE(m.save(m.window, "userdetails-phone-moderator.png"));

    // Unlocking him closes the page on a phone.
    QQuickItem* unlock = first(details, "unlockButton0");
    QTest::mouseClick(m.window, Qt::LeftButton, {}, unlock->mapToScene(unlock->boundingRect().center()).toPoint());
    m.settle();
    EXPECT_EQ(m.ui->currentPage(), PagesENUM::PARTICIPANTS);
}

TEST(ParticipantsPagesUi, PhoneViewer) {
    Meeting m(360, 640, User::VIEWER);
    ASSERT_NE(m.window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.window));
    m.ui->pushPage(PagesENUM::PARTICIPANTS);
    m.settle();
    QQuickItem* page = m.page("participantsPage");
    ASSERT_TRUE(page);
    // Passes whether the guest list is hidden or not there at all, since drawn() is false for
    // null.
    EXPECT_FALSE(drawn(first(page, "guestslist"), page));
    EXPECT_TRUE(m.save(m.window, "participants-phone-viewer.png"));

    // Opens w_2's details directly, a user with a camera on, so that showCameraButton0 has a
    // reason to appear for a viewer.
    m.ui->pushPage(PagesENUM::USER_DETAIS, PageDetails(m.users->getUser("w_2")), 2);
    m.settle();
    QQuickItem* details = m.page("userdetaisPage");
    ASSERT_TRUE(details);
    // A viewer is offered no button that acts on another user's role or lock, even though those
    // buttons show for a moderator.
    EXPECT_EQ(drawnButtons(details), (QStringList{"showCameraButton0:Watch camera", "showPrivateChat0:Private chat"}));
    EXPECT_EQ(first(details, "roleText")->property("text").toString(), "Presenter/Moderator");
    EXPECT_TRUE(m.save(m.window, "userdetails-phone-viewer.png"));
}

TEST(ParticipantsPagesUi, TabletLandscapePanes) {
    // Each role gets a fresh meeting, which is torn down at the end of its turn; the trace tells
    // which role a failure belongs to.
    for (const QString& role : {User::MODERATOR, User::VIEWER}) {
        SCOPED_TRACE(role.toStdString());
        Meeting m(1280, 800, role);
        ASSERT_NE(m.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m.window));
        m.settle();
        ASSERT_TRUE(m.root.isTabletLandscape());
        const QString who = role == User::MODERATOR ? "moderator" : "viewer";
        // The area between the bars.
        const int h = 800 - 2 * 56;
        // checkParticipants expects the guest list and a moderator's icon on w_1, so this pane is
        // drawn for that role only.
        if (role == User::MODERATOR) {
            QQuickItem* page = m.pane("participants/ParticipantsViewBase.qml", 1280, h);
            checkParticipants(page, false);
            EXPECT_TRUE(m.save(m.panes.back().get(), "participants-tablet-moderator.png"));
        }
        // The pane below is made outside the navigator and is handed no user. The user is in the
        // details of the page pushed last, so both pushes come before the pane is created.
        m.ui->pushPage(PagesENUM::SPLITPARTICIPANTS);
        m.ui->pushPage(PagesENUM::SPLITPARTICIPANTS,
                       PageDetails(m.users->getUser(role == User::MODERATOR ? "w_3" : "w_2")));
        QQuickItem* details = m.pane("userdetais/UserDetaisViewBase.qml", 1280, h);
        ASSERT_TRUE(details);
        // w_3 has raised a hand and is not locked, so the moderator gets the buttons to clear the
        // mood and to lock. w_2 has a camera, which a viewer may watch.
        if (role == User::MODERATOR)
            EXPECT_EQ(drawnButtons(details),
                      (QStringList{"showPrivateChat0:Private chat", "clearStatusButton0:Clear mood",
                                   "makePresenterButton0:Make presenter", "promoteButton0:Make moderator",
                                   "lockButton0:Lock"}));
        else
            EXPECT_EQ(drawnButtons(details),
                      (QStringList{"showCameraButton0:Watch camera", "showPrivateChat0:Private chat"}));
        // The details pane was made last, so back() is its window even when the participants pane
        // came before it.
        EXPECT_TRUE(m.save(m.panes.back().get(), "userdetails-tablet-" + who + ".png"));
    }
}
