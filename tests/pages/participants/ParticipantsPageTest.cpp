// The participants page's mediator on a fake view: rows and title, taps on a phone and in
// landscape, the waiting guests, and the page's end.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "PagesFixture.h"
#include "qv/di/EventBus.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/TransitionAnimationENUM.h"
#include "view/navigation/pages/participants/IParticipantsView.h"
#include "view/navigation/pages/participants/ParticipantsListModel.h"
#include "view/navigation/pages/participants/guests/GuestsListModel.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

namespace {

// Stands in for the screen. The mediator hands it the two list models and sets its parts, and the
// tests read these back or send the signals a user's touch would send. The models are held by
// plain pointers that this class doesn't own.
class FakeParticipantsView : public QObject, public IParticipantsView {
public:
    // Null until the page starts and null again once it has ended, so names() and tap targets
    // taken from the rows are valid only in between.
    ParticipantsListModel* rows = nullptr;
    GuestsListModel* guestRows = nullptr;
    // The value -1 means that no row is selected.
    int selected = -1;
    // Counts instead of flagging, so that a second disposal would show.
    int disposed = 0;
    ParticipantSelectionSignal selection;
    GuestResponseSignal responses;
    ViewPart guestsPart{false};
    ViewPart allGuestsPart{false};
    ViewButton allowAll;
    ViewButton denyAll;

    void setDataProvider(ParticipantsListModel* r) override { rows = r; }
    int selectedIndex() const override { return selected; }
    void setSelectedIndex(int i) override { selected = i; }
    ParticipantSelectionSignal& selectionChangeSignal() override { return selection; }
    ViewPart& guestsList() override { return guestsPart; }
    void setGuestsDataProvider(GuestsListModel* r) override { guestRows = r; }
    GuestResponseSignal& guestResponseSignal() override { return responses; }
    ViewPart& allGuests() override { return allGuestsPart; }
    ViewButton& allowAllButton() override { return allowAll; }
    ViewButton& denyAllButton() override { return denyAll; }
    void dispose() override { ++disposed; }

    // Stores the index before dispatching, so a handler that asks for selectedIndex() sees the row
    // just tapped. Dispatching on `selection` directly leaves the stored index as it was.
    void tap(int i) {
        selected = i;
        selection.dispatch(i);
    }
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < rows->count(); ++i) out << rows->userAt(i)->name();
        return out;
    }
    QStringList guestNames() const {
        QStringList out;
        for (int i = 0; i < guestRows->count(); ++i) out << guestRows->guestAt(i)->name();
        return out;
    }
    // Besides giving the answer, this checks at each call that the guest list and the answer-all
    // part agree, so a half-shown section fails even where the test only asks whether it is shown.
    bool sectionShown() const {
        // The two parts always go together.
        EXPECT_EQ(guestsPart.shows(), allGuestsPart.shows());
        EXPECT_EQ(guestsPart.visible(), guestsPart.includeInLayout());
        return guestsPart.shows();
    }
};

// Adds the fake view and a record of the split-view events to the shared fixture. Records added
// before start() are there when the page opens; those added later reach it as changes, and many
// tests depend on that difference.
struct ParticipantsPage : PagesFixture {
    FakeParticipantsView view;
    std::vector<SplitViewEvent> splitEvents;
    // Lets close() be called by a test and again by TearDown while the view is removed only once
    // per start().
    bool open = false;

    void SetUp() override {
        PagesFixture::SetUp();
        // Listens before any page starts, so the event sent for the selection made at start is
        // recorded too. The payload arrives as a QVariant and is unpacked to the event type.
        ctx.injector()
            .get<qv::di::EventBus>()
            ->on(SplitViewEvent::CHANGE_VIEW)
            .add([this](const QString&, const QVariant& v) { splitEvents.push_back(v.value<SplitViewEvent>()); });
    }
    // The view must be taken from the mediators here: as a member of this derived fixture it is
    // destroyed before the members of PagesFixture.
    void TearDown() override { close(); }
    void start() {
        ctx.mediators().viewAdded(&view);
        open = true;
    }
    void close() {
        if (open) ctx.mediators().viewRemoved(&view);
        open = false;
    }
    QString title() const { return parts->pageName().text(); }
};

}  // namespace

TEST_F(ParticipantsPage, RowsKeepTheOrderTheyWereMetInAndTheTitleCounts) {
    addMe();
    add("a", "Ann");
    add("b", "Bob", User::MODERATOR);
    start();
    // At start in the participant list's order: moderators first.
    EXPECT_EQ(view.names(), (QStringList{"Bob", "Ann", "Me"}));
    EXPECT_EQ(title(), "Participants (3)");
    EXPECT_TRUE(parts->profileBtn().visible());
    EXPECT_FALSE(parts->backBtn().visible());

    // A newcomer goes last, even one the participant list puts first.
    add("c", "Aaron", User::MODERATOR);
    EXPECT_EQ(view.names(), (QStringList{"Bob", "Ann", "Me", "Aaron"}));
    EXPECT_EQ(title(), "Participants (4)");

    // A raised hand moves the user in the participant list, not on the page.
    users->statusChange("a", User::RAISE_HAND);
    // Dora's arrival makes the page handle a new row after the participant list has been
    // reordered. If the page read the whole order again, Ann would leave index 1.
    add("d", "Dora");
    EXPECT_EQ(view.names(), (QStringList{"Bob", "Ann", "Me", "Aaron", "Dora"}));
    EXPECT_TRUE(view.rows->lookAt(1)->isShown(ParticipantItemRenderer::handIcon));

    users->removeUser("a");
    EXPECT_EQ(view.names(), (QStringList{"Bob", "Me", "Aaron", "Dora"}));
    EXPECT_EQ(title(), "Participants (4)");
    // An id that is not in the meeting must leave the count alone; the title still says 4 for the
    // four rows left.
    users->removeUser("nobody");
    EXPECT_EQ(title(), "Participants (4)");
}

// A talking change (field and announcement) reaches the list view as one changed row; so does a
// mood change, while the other rows are left alone.
TEST_F(ParticipantsPage, AChangeRedrawsOnlyItsRow) {
    addMe();
    // The number is padded to two digits, giving "User 00" to "User 19", so the names sort in the
    // same order as the numbers.
    for (int i = 0; i < 20; ++i) add(QString("u%1").arg(i), QString("User %1").arg(i, 2, 10, QChar('0')));
    // Joining before the page opens keeps this redraw out of the count, and gives the talking
    // change a voice id to find.
    users->userJoinAudio("u7", "v7", false, false);
    start();
    // The row is looked up because the starting order comes from the participant list, not from
    // the order of the calls above.
    const int row = view.rows->indexOf(users->getUser("u7").get());
    QSignalSpy changed(view.rows, &QAbstractItemModel::dataChanged);
    // A model reset would redraw the whole list without any dataChanged, so it is watched
    // separately.
    QSignalSpy reset(view.rows, &QAbstractItemModel::modelReset);

    users->userTalkingChange("v7", true);
    users->statusChange("u7", User::SAD);
    // One change for the talking and one for the mood: the talking change's field and announcement
    // together count once.
    ASSERT_EQ(changed.size(), 2);
    for (const auto& args : changed) {
        EXPECT_EQ(args[0].value<QModelIndex>().row(), row);
        EXPECT_EQ(args[1].value<QModelIndex>().row(), row);
    }
    EXPECT_EQ(reset.size(), 0);
    // A change that draws nothing new redraws nothing.
    changed.clear();
    // This user is not listening only, and a user in the voice conference is drawn with a
    // microphone in any case, so the row comes out the same.
    users->listenOnlyChange("u7", false);
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(ParticipantsPage, ATapOpensTheDetailsOnAPhoneAndTheRightPaneInLandscape) {
    addMe();
    const auto ann = add("a", "Ann");
    start();
    EXPECT_EQ(pages(), (std::vector<QString>{"participants"}));
    EXPECT_EQ(view.selected, -1);
    // On a phone nothing is selected at start, so no event may go out before the tap.
    ASSERT_TRUE(splitEvents.empty());

    view.tap(view.rows->indexOf(ann.get()));
    EXPECT_EQ(pages(), (std::vector<QString>{"participants", "userdetais"}));
    EXPECT_EQ(ui->currentPageDetails().user(), ann);
    EXPECT_TRUE(splitEvents.empty());
    view.selection.dispatch(-1);  // a cleared selection opens nothing
    EXPECT_EQ(pages().size(), 2u);
    close();

    // In landscape: the split page's right pane, with the class of the details page.
    ui->popPage();
    ui->popPage();
    landscape();
    start();
    EXPECT_EQ(pages(), (std::vector<QString>{"SplitParticipants"}));
    ASSERT_EQ(splitEvents.size(), 1u);  // the first row, selected at start
    EXPECT_EQ(view.selected, 0);
    EXPECT_EQ(splitEvents[0].type, "changeView");
    EXPECT_EQ(splitEvents[0].viewClass, "UserDetaisView");
    EXPECT_TRUE(splitEvents[0].bubbles);
    EXPECT_EQ(splitEvents[0].details.user(), view.rows->userAt(0));

    // In landscape a tap sends a second event and pushes no page; on the phone the same tap pushed
    // a page and sent no event.
    view.tap(view.rows->indexOf(ann.get()));
    ASSERT_EQ(splitEvents.size(), 2u);
    EXPECT_EQ(splitEvents[1].details.user(), ann);
    EXPECT_EQ(pages(), (std::vector<QString>{"SplitParticipants"}));
}

TEST_F(ParticipantsPage, LandscapeSelectsTheUserOfThePageDetailsAndTheFirstRowWhenTheyLeave) {
    addMe();
    add("a", "Ann");
    const auto bob = add("b", "Bob");
    landscape();
    ui->pushPage(PagesENUM::SPLITPARTICIPANTS);
    // These details name Bob, so the start must pick his row and not fall back to the first one. A
    // single event shows that the first row wasn't selected on the way.
    ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(bob));
    start();
    ASSERT_EQ(splitEvents.size(), 1u);
    EXPECT_EQ(splitEvents[0].details.user(), bob);
    EXPECT_EQ(view.selected, view.rows->indexOf(bob.get()));

    // The right pane records the user it shows; when that user leaves, the first row replaces it.
    users->removeUser("a");
    EXPECT_EQ(splitEvents.size(), 1u);
    // Bob is the user being shown, so his leaving selects row 0. By now only the local user is
    // left, and the second event names that record.
    users->removeUser("b");
    ASSERT_EQ(splitEvents.size(), 2u);
    EXPECT_EQ(view.selected, 0);
    EXPECT_EQ(splitEvents[1].details.user(), view.rows->userAt(0));
    close();

    // Details naming someone who is not listed select nothing.
    ui->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(make("gone", "Gone")));
    splitEvents.clear();
    // The view is reused and still holds 0 from the first half. Without this reset the last check
    // couldn't tell an untouched selection from a newly made one.
    view.selected = -1;
    start();
    EXPECT_TRUE(splitEvents.empty());
    EXPECT_EQ(view.selected, -1);
}

TEST_F(ParticipantsPage, TurningToLandscapeOpensTheSplitPage) {
    addMe();
    start();
    EXPECT_EQ(pages(), (std::vector<QString>{"participants"}));
    // Reporting the phone's size again is not a turn, so nothing is pushed.
    phone();
    EXPECT_EQ(pages(), (std::vector<QString>{"participants"}));
    landscape();
    EXPECT_EQ(pages(), (std::vector<QString>{"participants", "SplitParticipants"}));
    // A different size that is still landscape must not push the split page a second time.
    stage(1280, 760);
    EXPECT_EQ(pages(), (std::vector<QString>{"participants", "SplitParticipants"}));
}

TEST_F(ParticipantsPage, AtItsEndThePageFollowsNothing) {
    // The moderator role matters: it would let the guest section appear on the guest's arrival
    // below if the page were still listening.
    addMe(User::MODERATOR);
    start();
    close();
    EXPECT_EQ(view.disposed, 1);
    EXPECT_EQ(view.rows, nullptr);
    // Taken after the end, so that Ann's arrival, which would raise the count to 2, can be seen to
    // leave the text alone.
    const QString before = title();
    add("a", "Ann");
    addGuest("g1", "Guest");
    users->statusChange(kLocalId, User::SAD);
    landscape();
    EXPECT_EQ(title(), before);
    EXPECT_FALSE(view.sectionShown());
    EXPECT_EQ(pages(), (std::vector<QString>{"participants"}));
    // The view and its signals outlive the page's mediator. A handler left connected would send a
    // split event here or a guest answer below.
    view.tap(0);
    view.allowAll.click();
    view.responses.dispatch({GuestResponseEvent::GUEST_RESPONSE, "g1", true});
    EXPECT_TRUE(service->calls.empty());
    EXPECT_TRUE(splitEvents.empty());
}

// The section's visibility after each step, for a local user whose role and record change;
// each case on a fresh meeting.
TEST(ParticipantsGuests, SectionTable) {
    // Steps build on each other: each acts on the meeting as the previous one left it, and the
    // section is checked after each.
    struct Step {
        const char* what;
        std::function<void(Pages&)> act;
        bool shown;
    };
    // `before` prepares what the page finds when it opens, while `steps` arrive as changes to an
    // open page. The two may take different paths through the code, so moving a call between them
    // changes what is tested.
    struct Case {
        const char* what;
        std::function<void(Pages&)> before;  // before the page opens
        std::vector<Step> steps;
    };
    const QString me = Pages::kLocalId;
    const std::vector<Case> cases = {
        {"a viewer never sees it, until promoted",
         [](Pages& p) {
             p.addMe();
             p.addGuest("g1", "Gina");
         },
         {{"at start", [](Pages&) {}, false},
          {"another guest arrives", [](Pages& p) { p.addGuest("g2", "Gus"); }, false},
          {"someone else changes", [](Pages& p) { p.add("a", "Ann")->setTalking(true); }, false},
          {"promoted", [me](Pages& p) { p.users->roleChange(me, User::MODERATOR); }, true},
          {"demoted", [me](Pages& p) { p.users->roleChange(me, User::VIEWER); }, false}}},
        {"a moderator sees it while guests wait",
         [](Pages& p) { p.addMe(User::MODERATOR); },
         {{"no guest", [](Pages&) {}, false},
          {"a guest arrives", [](Pages& p) { p.addGuest("g1", "Gina"); }, true},
          {"a second", [](Pages& p) { p.addGuest("g2", "Gus"); }, true},
          {"one goes", [](Pages& p) { p.guests->removeUser("g1"); }, true},
          {"an unknown id goes", [](Pages& p) { p.guests->removeUser("nobody"); }, true},
          {"the last goes", [](Pages& p) { p.guests->removeUser("g2"); }, false}}},
        {"a moderator whose record arrives after the page opened",
         [](Pages& p) {
             // There is a guest but no record for the local user, so the role is unknown and the
             // section must stay hidden until that record arrives.
             p.add("a", "Ann");
             p.addGuest("g1", "Gina");
         },
         {{"no local record yet", [](Pages&) {}, false},
          {"the record arrives", [](Pages& p) { p.addMe(User::MODERATOR); }, true},
          {"a guest arrives", [](Pages& p) { p.addGuest("g2", "Gus"); }, true}}},
    };
    for (const Case& c : cases) {
        // Together with the trace for each step, this names both the case and the step in a
        // failure.
        SCOPED_TRACE(c.what);
        Pages p;
        ASSERT_TRUE(p.ready());
        FakeParticipantsView view;
        c.before(p);
        p.ctx.mediators().viewAdded(&view);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.what);
            s.act(p);
            EXPECT_EQ(view.sectionShown(), s.shown);
        }
        // The view is local to this pass of the loop, so it has to be removed before it goes out
        // of scope.
        p.ctx.mediators().viewRemoved(&view);
    }
}

TEST_F(ParticipantsPage, GuestRowsAndTheirAnswers) {
    addMe(User::MODERATOR);
    addGuest("g1", "Gina");
    addGuest("g2", "Gus");
    start();
    EXPECT_EQ(view.guestNames(), (QStringList{"Gina", "Gus"}));
    // Abe goes last although the name sorts first: guests keep their order of arrival.
    addGuest("g3", "Abe");
    // The id decides, not the name. The second "g1" adds no row and doesn't rename the first.
    addGuest("g1", "Gina again");  // already waiting
    EXPECT_EQ(view.guestNames(), (QStringList{"Gina", "Gus", "Abe"}));

    // Answers go to the server; the rows stay until the guest list drops them.
    view.responses.dispatch({GuestResponseEvent::GUEST_RESPONSE, "g1", false});
    view.responses.dispatch({GuestResponseEvent::GUEST_RESPONSE, "g2", true});
    view.allowAll.click();
    view.denyAll.click();
    EXPECT_EQ(service->calls, (std::vector<QString>{"responseToGuest g1 false", "responseToGuest g2 true",
                                                    "responseToAllGuests true", "responseToAllGuests false"}));
    EXPECT_EQ(view.guestNames(), (QStringList{"Gina", "Gus", "Abe"}));
    guests->removeUser("g1");
    EXPECT_EQ(view.guestNames(), (QStringList{"Gus", "Abe"}));
    // A guest row answers only for itself.
    EXPECT_EQ(view.guestRows->data(view.guestRows->index(0), GuestsListModel::GuestIdRole).toString(), "g2");
}
