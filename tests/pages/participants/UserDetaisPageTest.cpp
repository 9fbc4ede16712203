// The user details page's mediator on a fake view that fills itself as the real one does: the
// button matrix by local role, shown user, flavour and locks; the actions on a phone and in
// landscape; the shown user changing and leaving.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "PagesFixture.h"
#include "command/ChangeRoleSignal.h"
#include "command/ClearUserStatusSignal.h"
#include "command/LockUserSignal.h"
#include "command/PresenterSignal.h"
#include "model/ConferenceParameters.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/userdetais/IUserDetaisView.h"
#include "view/navigation/pages/userdetais/UserDetaisContent.h"

namespace {

// Passes every call on to a real UserDetaisContent, so which buttons show is decided by that class
// and not imitated here. The tests therefore check the mediator and the content together. Only the
// disposal count belongs to the fake.
class FakeUserDetaisView : public QObject, public IUserDetaisView {
public:
    UserDetaisContent content;
    int disposed = 0;

    std::shared_ptr<User> user() const override { return content.user(); }
    void setUser(const std::shared_ptr<User>& u) override { content.setUser(u); }
    std::shared_ptr<User> userMe() const override { return content.userMe(); }
    void setUserMe(const std::shared_ptr<User>& me) override { content.setUserMe(me); }
    void setConferenceParameters(const std::shared_ptr<IConferenceParameters>& p) override {
        content.setConferenceParameters(p);
    }
    void setResources(const std::shared_ptr<IResourceManager>& t) override { content.setResources(t); }
    void update() override { content.update(); }
    void updateLockButtons(bool locked) override { content.updateLockButtons(locked); }
    ViewButton& showCameraButton() override { return content.showCameraButton(); }
    ViewButton& showPrivateChat() override { return content.showPrivateChat(); }
    ViewButton& clearStatusButton() override { return content.clearStatusButton(); }
    ViewButton& makePresenterButton() override { return content.makePresenterButton(); }
    ViewButton& promoteButton() override { return content.promoteButton(); }
    ViewButton& lockButton() override { return content.lockButton(); }
    ViewButton& unlockButton() override { return content.unlockButton(); }
    void dispose() override { ++disposed; }

    // The buttons shown, with the label the page set where it set one.
    QString buttons() {
        const std::pair<const char*, ViewButton*> all[] = {
            {"camera", &content.showCameraButton()}, {"chat", &content.showPrivateChat()},
            {"clear", &content.clearStatusButton()}, {"presenter", &content.makePresenterButton()},
            {"promote", &content.promoteButton()},   {"lock", &content.lockButton()},
            {"unlock", &content.unlockButton()}};
        QStringList out;
        for (const auto& [name, b] : all) {
            // Checked for hidden buttons too, before they are skipped: a button that is hidden but
            // still in the layout would leave a gap.
            EXPECT_EQ(b->visible(), b->includeInLayout()) << name;
            if (!b->shows()) continue;
            out << (b->text().isEmpty() ? QString(name) : QString(name) + "[" + b->text() + "]");
        }
        return out.join(' ');
    }
    // The same idea for the media icons, in array order. The "noMedia" text is listed like an
    // icon, so a case expecting only "mic" also proves that the text is hidden.
    QString media() {
        const std::pair<const char*, ViewPart*> all[] = {{"camera", &content.cameraIcon()},
                                                         {"mic", &content.micIcon()},
                                                         {"micOff", &content.micOffIcon()},
                                                         {"noMedia", &content.noMediaText()}};
        QStringList out;
        for (const auto& [name, p] : all)
            if (p->shows()) out << name;
        return out.join(' ');
    }
};

// Adds listeners to the four command signals and writes down what they carry, so the tests can see
// what a button asked for.
struct UserDetaisPage : PagesFixture {
    FakeUserDetaisView view;
    std::shared_ptr<ConferenceParameters> params;
    // One line of text per command, in the order sent. Camera and private chat taps leave it empty
    // because they only open pages.
    std::vector<QString> sent;
    bool open = false;

    void SetUp() override {
        PagesFixture::SetUp();
        // The injector gives out the interface, but changing the parameters needs load() on the
        // concrete class, hence the cast. The check after it stops the set-up if another class is
        // bound.
        params = std::dynamic_pointer_cast<ConferenceParameters>(ctx.injector().get<IConferenceParameters>());
        ASSERT_TRUE(params);
        auto& in = ctx.injector();
        // The page receives its signals from the same injector, so listeners added here hear what
        // its buttons dispatch.
        in.get<ClearUserStatusSignal>()->add([this](const QString& id) { sent.push_back("clearStatus " + id); });
        in.get<PresenterSignal>()->add(
            [this](const UserPtr& u, const QString& by) { sent.push_back("presenter " + u->userID() + " by " + by); });
        in.get<ChangeRoleSignal>()->add(
            [this](const ChangeRoleOptions& o) { sent.push_back("role " + o.userID + " " + o.role); });
        in.get<LockUserSignal>()->add([this](const QString& id, const bool& lock) {
            sent.push_back("lock " + id + (lock ? " true" : " false"));
        });
    }
    // The view is destroyed before the base fixture's members, so it must be removed from the
    // mediators first, even when a test stopped halfway.
    void TearDown() override { close(); }
    // What counts is whether the parameters contain "guest". With it the moderator gets the
    // promote button; with an empty object that button stays away.
    void zelto(bool z) { params->load(z ? QJsonObject{{"guest", "false"}} : QJsonObject{}); }
    // The details page over the participants page, on a phone; the split page in landscape.
    void openOn(const UserPtr& shown) {
        const QString under = parts->isTabletLandscape() ? PagesENUM::SPLITPARTICIPANTS : PagesENUM::PARTICIPANTS;
        ui->pushPage(under);
        ui->pushPage(parts->isTabletLandscape() ? under : PagesENUM::USER_DETAIS, PageDetails(shown));
        ctx.mediators().viewAdded(&view);
        open = true;
    }
    // Removes the view but pops nothing, so pages pile up when a test opens the view several
    // times. Such tests compare the top page or a depth measured after opening, not the whole
    // stack.
    void close() {
        if (open) ctx.mediators().viewRemoved(&view);
        open = false;
    }
    // A reference into the session's own settings, so a change made through it is what the page
    // reads.
    LockSettings& locks() { return *session->lockSettings(); }
};

}  // namespace

// Chat shows for anyone but oneself, and camera for a user with a stream. Clear, presenter,
// promote and lock or unlock need a local moderator. Promote also needs the "guest" parameter, and
// the lock buttons need a viewer being shown and at least one lock switched on.
TEST_F(UserDetaisPage, ButtonMatrix) {
    // `Self` shows the local user's own record. The other two show a second user with that role.
    enum Shown { Self, Viewer, Moderator };
    struct Row {
        const char* what;
        QString myRole;
        Shown shown;
        bool zelto;
        // Applied to the shown user, which for `Self` is also the local user, so a flag set there
        // changes both sides of the rule.
        std::function<void(User&)> setUp;
        std::function<void(LockSettings&)> lock;
        const char* buttons;
    };
    const auto none = [](User&) {};
    const auto unlocked = [](LockSettings&) {};
    const auto layout = [](LockSettings& l) { l.setLockedLayout(true); };
    const Row rows[] = {
        {"moderator, raised hand, other server", User::MODERATOR, Viewer, false,
         [](User& u) { u.setStatus(User::RAISE_HAND); }, unlocked, "chat clear[Lower hand] presenter"},
        {"moderator, mood, Zelto", User::MODERATOR, Viewer, true, [](User& u) { u.setStatus(User::SAD); }, unlocked,
         "chat clear presenter promote[Make moderator]"},
        {"moderator on a moderator, Zelto", User::MODERATOR, Moderator, true, none, unlocked,
         "chat presenter promote[Make viewer]"},
        {"moderator on a moderator, other server", User::MODERATOR, Moderator, false, none, unlocked, "chat presenter"},
        {"moderator on a presenter", User::MODERATOR, Viewer, true, [](User& u) { u.setPresenter(true); }, unlocked,
         "chat promote[Make moderator]"},
        {"moderator's own details", User::MODERATOR, Self, true, none, layout, "presenter"},
        {"presenting moderator's own details", User::MODERATOR, Self, false, [](User& u) { u.setPresenter(true); },
         layout, ""},
        {"viewer on everything", User::VIEWER, Moderator, true,
         [](User& u) {
             // Everything that could bring up a moderator's button is set, along with a layout
             // lock. The local user is only a viewer, so just camera and chat remain.
             u.setHasStream(true);
             u.setStatus(User::RAISE_HAND);
             u.setLocked(true);
         },
         layout, "camera chat"},
        {"viewer's own details", User::VIEWER, Self, true, [](User& u) { u.setStatus(User::RAISE_HAND); }, layout, ""},
        {"locked viewer, no lock on", User::MODERATOR, Viewer, false, [](User& u) { u.setLocked(true); }, unlocked,
         "chat presenter"},
        {"viewer, layout lock", User::MODERATOR, Viewer, false, none, layout, "chat presenter lock"},
        {"locked viewer, microphone lock", User::MODERATOR, Viewer, false, [](User& u) { u.setLocked(true); },
         [](LockSettings& l) { l.setDisableMic(true); }, "chat presenter unlock"},
        {"moderator, camera lock", User::MODERATOR, Moderator, false, none,
         [](LockSettings& l) { l.setDisableCam(true); }, "chat presenter"},
        {"presenter with a camera, public chat lock", User::MODERATOR, Viewer, false,
         [](User& u) {
             // The shown user already presents, so the presenter button is absent. The role is
             // still viewer, so the public chat lock brings up the lock button.
             u.setPresenter(true);
             u.setHasStream(true);
         },
         [](LockSettings& l) { l.setDisablePublicChat(true); }, "camera chat lock"},
        {"private chat lock", User::MODERATOR, Viewer, false, none,
         [](LockSettings& l) { l.setDisablePrivateChat(true); }, "chat presenter lock"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets its own meeting, because locks, parameters and records set by one row
        // would alter the next.
        Pages p;
        ASSERT_TRUE(p.ready());
        p.params()->load(row.zelto ? QJsonObject{{"guest", "false"}} : QJsonObject{});
        const UserPtr me = p.addMe(row.myRole);
        // For `Self` both pointers name one record; adding a second user would test another case.
        UserPtr shown =
            row.shown == Self ? me : p.add("u", "Uma", row.shown == Moderator ? User::MODERATOR : User::VIEWER);
        // The record and the locks are set before the view is added, so the matrix covers the
        // first fill. Changes to an open page have their own test.
        row.setUp(*shown);
        row.lock(*p.session->lockSettings());
        FakeUserDetaisView v;
        p.ui->pushPage(PagesENUM::PARTICIPANTS);
        p.ui->pushPage(PagesENUM::USER_DETAIS, PageDetails(shown));
        p.ctx.mediators().viewAdded(&v);
        EXPECT_EQ(v.buttons(), row.buttons);
        // Must come before the end of the loop body, where the view is destroyed.
        p.ctx.mediators().viewRemoved(&v);
    }
}

TEST_F(UserDetaisPage, NameRoleAndMedia) {
    // `role` and `media` are compared exactly; an empty role is expected for a viewer who doesn't
    // present.
    struct Row {
        const char* what;
        std::function<void(User&)> setUp;
        const char* role;
        const char* media;
    };
    const Row rows[] = {
        {"nothing", [](User&) {}, "", "noMedia"},
        {"presenter", [](User& u) { u.setPresenter(true); }, "Presenter", "noMedia"},
        {"presenting moderator",
         [](User& u) {
             // Both roles appear in the text, joined by a slash with the presenter first.
             u.setPresenter(true);
             u.setRole(User::MODERATOR);
         },
         "Presenter/Moderator", "noMedia"},
        {"moderator", [](User& u) { u.setRole(User::MODERATOR); }, "Moderator", "noMedia"},
        {"in the conference", [](User& u) { u.setVoiceJoined(true); }, "", "mic"},
        {"muted",
         [](User& u) {
             u.setVoiceJoined(true);
             u.setMuted(true);
         },
         "", "micOff"},
        {"camera only", [](User& u) { u.setHasStream(true); }, "", "camera"},
        {"listening only is no media", [](User& u) { u.setListenOnly(true); }, "", "noMedia"},
    };
    addMe();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Drops the record of the previous row so that its flags don't carry over. On the first
        // pass there is no such user and the call changes nothing.
        users->removeUser("u");
        // The name contains markup on purpose: it has to come back character for character, not
        // shortened to "Uma".
        const UserPtr u = add("u", "<b>Uma</b>");
        row.setUp(*u);
        openOn(u);
        EXPECT_EQ(view.content.userNameText().text(), "<b>Uma</b>");
        EXPECT_EQ(view.content.roleText().text(), row.role);
        EXPECT_EQ(view.media(), row.media);
        // The same view serves all rows, so it must be closed before it is opened on the next
        // user.
        close();
    }
    // The suffix appears only when the shown record is the local user's own.
    openOn(users->me());
    EXPECT_EQ(view.content.userNameText().text(), "Me (you)");
}

TEST_F(UserDetaisPage, ActionsOnAPhoneCloseThePageAndInLandscapeKeepIt) {
    // The button is a pointer to a member of the interface, so one loop can press all six on the
    // fake view. An empty `sent` means that the tap must not dispatch any of the four commands.
    struct Row {
        const char* what;
        ViewButton& (IUserDetaisView::*button)();
        const char* sent;       // with %1 for the shown user's id
        const char* phonePage;  // the top page after the tap on a phone
    };
    const Row rows[] = {
        {"camera", &IUserDetaisView::showCameraButton, "", "videochat"},
        {"private chat", &IUserDetaisView::showPrivateChat, "", "chat"},
        {"clear status", &IUserDetaisView::clearStatusButton, "clearStatus u", "participants"},
        {"make presenter", &IUserDetaisView::makePresenterButton, "presenter u by me-1", "participants"},
        {"promote", &IUserDetaisView::promoteButton, "role u MODERATOR", "participants"},
        {"lock", &IUserDetaisView::lockButton, "lock u true", "participants"},
    };
    // This line, the layout lock and the moderator role make the promote and lock buttons visible.
    // A hidden button takes no tap, so without them those rows would send nothing.
    zelto(true);
    locks().setLockedLayout(true);
    addMe(User::MODERATOR);
    // The same six taps run in both orientations. Only the four that send a command differ: they
    // close the page on a phone and leave the stack alone in landscape.
    for (bool tablet : {false, true}) {
        tablet ? landscape() : phone();
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (tablet ? " in landscape" : " on a phone"));
            // A tap on clear resets the record's status, so each row starts with a new user
            // instead of relying on what the last one left.
            users->removeUser("u");
            const UserPtr u = add("u", "Uma");
            // The stream makes the camera button visible, and the raised hand below does the same
            // for the clear button.
            u->setHasStream(true);
            u->setStatus(User::RAISE_HAND);
            openOn(u);
            // Measured after opening, because earlier rows left their pages on the stack.
            const std::size_t depth = pages().size();
            sent.clear();
            ((view).*(row.button))().click();
            // Only the first command is compared. For "promote" it is "role u MODERATOR", since
            // the new user is a viewer.
            EXPECT_EQ(sent.empty() ? QString() : sent.front(), row.sent);
            // Converted to std::string so that the text is compared and not the pointers. Camera
            // and chat open their page in both orientations, and the details must carry the same
            // user on to it.
            if (std::string(row.phonePage) == "videochat" || std::string(row.phonePage) == "chat") {
                EXPECT_EQ(pages().back(), row.phonePage);
                EXPECT_EQ(ui->currentPageDetails().user(), u);
            } else if (tablet) {
                EXPECT_EQ(pages().size(), depth);
            } else {
                EXPECT_EQ(pages().back(), row.phonePage);
            }
            close();
        }
    }
}

TEST_F(UserDetaisPage, ClearingAStatusResetsItAtOnceAndHidesTheButton) {
    addMe(User::MODERATOR);
    const UserPtr u = add("u", "Uma");
    users->statusChange("u", User::RAISE_HAND);
    // In landscape the page stays open after a tap, so its buttons can still be checked
    // afterwards.
    landscape();
    openOn(u);
    std::vector<int> announced;
    // Added after the raised hand was set, so the list starts empty and holds only what the tap
    // brings about.
    users->userChangeSignal().add([&](const UserPtr&, const int& code) { announced.push_back(code); });
    ASSERT_TRUE(view.content.clearStatusButton().shows());
    view.content.clearStatusButton().click();
    EXPECT_EQ(sent, (std::vector<QString>{"clearStatus u"}));
    EXPECT_EQ(u->status(), User::NO_STATUS);
    // The status is reset on the record without an announcement, so the hiding of the button can't
    // depend on one.
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(view.content.clearStatusButton().shows());
    // Hidden, it takes no further taps.
    view.content.clearStatusButton().click();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(UserDetaisPage, TheViewFollowsTheShownAndTheLocalUser) {
    // The local record arrives after the page opened: the moderator's buttons come with it.
    const UserPtr u = add("u", "Uma");
    // The lock is on from the start, so the lock button's later arrival can come only from the
    // local user's role.
    locks().setDisableMic(true);
    openOn(u);
    // Without a local record nobody counts as a moderator, and what remains is what a viewer gets.
    EXPECT_EQ(view.buttons(), "chat");
    addMe(User::MODERATOR);
    EXPECT_EQ(view.buttons(), "chat presenter lock");

    // The server's lock sets the field without announcing it.
    u->setLocked(true);
    // Lock and unlock exclude each other: the lock stays enforced, and the record's flag alone
    // decides which of the two shows.
    EXPECT_EQ(view.buttons(), "chat presenter unlock");

    // One change has to reach both the camera button and the camera icon, which are checked
    // separately.
    users->userStreamChange("u", true, "cam-u");
    EXPECT_EQ(view.buttons(), "camera chat presenter unlock");
    EXPECT_EQ(view.media(), "camera");

    // The presenter change, as the server announces it after a make-presenter tap.
    users->assignPresenter("u");
    EXPECT_EQ(view.buttons(), "camera chat unlock");
    EXPECT_EQ(view.content.roleText().text(), "Presenter");

    // Someone else's change leaves the page as it was.
    const UserPtr other = add("o", "Otto");
    // Otto becomes a moderator. If the page mixed him up with either user it follows, the unlock
    // button would go.
    users->roleChange("o", User::MODERATOR);
    EXPECT_EQ(view.buttons(), "camera chat unlock");

    // The local user's demotion takes the moderator's buttons away.
    users->roleChange(kLocalId, User::VIEWER);
    // Camera and chat stay because they don't depend on the local user's role.
    EXPECT_EQ(view.buttons(), "camera chat");
}

TEST_F(UserDetaisPage, TitleButtonsResizeAndTheShownUserLeaving) {
    addMe(User::MODERATOR);
    const UserPtr u = add("u", "Uma");
    openOn(u);
    EXPECT_EQ(parts->pageName().text(), "Uma");
    EXPECT_TRUE(parts->backBtn().visible());
    EXPECT_FALSE(parts->profileBtn().visible());
    // No user has this id, so the page must not take the removal for that of the user it shows.
    users->removeUser("o");
    EXPECT_EQ(pages().back(), "userdetais");
    // The shown user leaves, so on a phone the details page closes itself and the page beneath it
    // is on top again.
    users->removeUser("u");
    EXPECT_EQ(pages(), (std::vector<QString>{"participants"}));
    close();

    // Turned to landscape: the split page with the same user.
    const UserPtr v = add("v", "Vera");
    openOn(v);
    // The turn happens while the details page is open; the new page must carry its user on, or the
    // right pane would lose Vera.
    landscape();
    EXPECT_EQ(pages().back(), "SplitParticipants");
    EXPECT_EQ(ui->currentPageDetails().user(), v);
    close();

    // In landscape the left pane keeps its title, and a leaving user closes nothing.
    parts->pageName().setText("Participants (2)");
    openOn(v);
    EXPECT_EQ(parts->pageName().text(), "Participants (2)");
    EXPECT_FALSE(parts->backBtn().visible());
    EXPECT_TRUE(parts->profileBtn().visible());
    // Taken just before the removal, so that the comparison shows whether the leaving user closed
    // a page.
    const std::size_t depth = pages().size();
    users->removeUser("v");
    EXPECT_EQ(pages().size(), depth);
    close();
    // Three openings and three closings give three disposals. The close() in TearDown adds none,
    // because the view is no longer open.
    EXPECT_EQ(view.disposed, 3);
}
