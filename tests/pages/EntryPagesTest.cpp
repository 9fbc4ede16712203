// The entry and exit pages' mediators with fake views: the login page's states and its hand-over
// to the open-room page, the open-room address rule, the recent-rooms rows, the guest, exit and
// disconnect pages.
#include <QDateTime>
#include <QTimeZone>

#include "PagesFixture.h"
#include "core/connection/DisconnectUserSignal.h"
#include "view/navigation/pages/disconnect/IDisconnectPageView.h"
#include "view/navigation/pages/exit/IExitPageView.h"
#include "view/navigation/pages/guest/IGuestPageView.h"
#include "view/navigation/pages/login/ILoginPageView.h"
#include "view/navigation/pages/login/openroom/IOpenRoomView.h"
#include "view/navigation/pages/login/openroom/recentrooms/IRecentRoomsView.h"

namespace {

// The try-again button follows the state inside setCurrentState, so a test sees both effects of
// one mediator call. The dispose count lets a test check that removing the view disposes it
// exactly once.
struct FakeLoginView : QObject, ILoginPageView {
    QString state = "Base";
    PageButton tryAgain;
    int disposed = 0;
    // The starting state "Base" isn't "GenericError", so the button has to start hidden to agree
    // with the rule in setCurrentState.
    FakeLoginView() { tryAgain.setVisibility(false); }
    QString currentState() const override { return state; }
    void setCurrentState(const QString& s) override {
        state = s;
        tryAgain.setVisibility(s == "GenericError");
    }
    PageButton& tryAgainButton() override { return tryAgain; }
    void dispose() override { ++disposed; }
};

// The test fills in the typed text before it adds the view. The text is read through inputRoom at
// the moment of the call, so no change signal is needed.
struct FakeOpenRoomView : QObject, IOpenRoomView {
    QString typed;
    PageButton go;
    PageKeyPressSignal keys;
    QString inputRoom() const override { return typed; }
    PageButton& goButton() override { return go; }
    PageKeyPressSignal& keyPressSignal() override { return keys; }
    void dispose() override {}
};

// setRows replaces the whole list, so an empty vector clears earlier rows. A tap carries only a
// row index, which leaves the mediator to find the address that belongs to it.
struct FakeRecentRoomsView : QObject, IRecentRoomsView {
    std::vector<RoomRow> rows;
    RoomTapSignal taps;
    void setRows(const std::vector<RoomRow>& r) override { rows = r; }
    RoomTapSignal& tapSignal() override { return taps; }
    void dispose() override {}
};

struct FakeGuestView : QObject, IGuestPageView {
    QString state;
    PageButton exit;
    QString currentState() const override { return state; }
    void setCurrentState(const QString& s) override { state = s; }
    PageButton& exitButton() override { return exit; }
};

struct FakeExitView : QObject, IExitPageView {
    QString state;
    PageButton yes, no;
    QString currentState() const override { return state; }
    void setCurrentState(const QString& s) override { state = s; }
    PageButton& yesButton() override { return yes; }
    PageButton& noButton() override { return no; }
};

// Reconnect is shown in just two states, a dropped connection and a logged-out user. It starts
// hidden to match "MEETING_ENDED", so a test that sees it shown knows the state was really set.
struct FakeDisconnectView : QObject, IDisconnectPageView {
    QString state = "MEETING_ENDED";
    PageButton exit, reconnect;
    FakeDisconnectView() { reconnect.setVisibility(false); }
    QString currentState() const override { return state; }
    void setCurrentState(const QString& s) override {
        state = s;
        reconnect.setVisibility(s == "CONNECTION_DROPPED" || s == "USER_LOGGED_OUT");
    }
    PageButton& exitButton() override { return exit; }
    PageButton& reconnectButton() override { return reconnect; }
};

// Builds one stored room record. An invalid QVariant leaves its key out altogether, so
// room(QVariant(), "x", QVariant()) gives a map holding nothing but the name.
QVariantMap room(const QVariant& url, const QString& name, const QVariant& when) {
    QVariantMap r{{"name", name}};
    if (url.isValid()) r.insert("url", url);
    if (when.isValid()) r.insert("timestamp", when);
    return r;
}

// Fixes the moment in UTC, so the stored time is the same under every TZ and only the page's
// conversion to local time can change what the rows show.
QDateTime utc(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC); }

}  // namespace

using LoginPage = PagesFixture;

// Runs one failure per case against a new view. The fixture's store, session and page parts live
// on across the cases, so whatever a case depends on is set again at the top of the loop.
TEST_F(LoginPage, FailureReasonSelectsItsState) {
    const struct {
        const char* reason;
        bool roomsStored;
        const char* state;  // after the failure
    } cases[] = {
        {"emptyJoinUrl", false, "NoRedirect"},
        {"emptyJoinUrl", true, "Base"},  // a stored list, even an empty one, leaves the state
        {"invalidMeetingIdentifier", false, "InvalidMeetingIdentifier"},
        {"checksumError", false, "ChecksumError"},
        {"invalidPassword", false, "InvalidPassword"},
        {"invalidURL", false, "InvalidURL"},
        {"authTokenTimedOut", false, "AuthTokenTimedOut"},
        {"authTokenInvalid", false, "AuthTokenInvalid"},
        {"genericError", false, "GenericError"},
        {"connectionFailed", false, "GenericError"},
        {"INVALID_RETURN_CODE", false, "GenericError"},
        {"", false, "GenericError"},
        {"Connection refused", true, "GenericError"},
        {"invalidurl", false, "GenericError"},  // reasons are matched exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + (c.roomsStored ? " with rooms" : ""));
        // An invalid QVariant stands for "nothing stored" and also wipes the list an earlier case
        // saved. Only "emptyJoinUrl" gives a different state because of this: "NoRedirect" without
        // a list, "Base" with one.
        store->save(ISaveData::ROOMS, c.roomsStored ? QVariant(QVariantList{}) : QVariant());
        session->setJoinUrl("https://meet.example.org/quorvia/api/join?x=1");
        // Both bars are switched on first because the previous case hid them. Otherwise the checks
        // that they are hidden would pass even if the failure did nothing.
        parts->topActionBar().setVisible(true);
        parts->bottomMenu().setVisible(true);
        FakeLoginView view;
        add(&view);
        ui->unsuccessJoined().dispatch(c.reason);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.tryAgain.shown(), QString(c.state) == "GenericError");
        // Every failure hides both bars, whatever state it selects.
        EXPECT_FALSE(parts->topActionBar().visible());
        EXPECT_FALSE(parts->bottomMenu().visible());
        remove(&view);
        EXPECT_EQ(view.disposed, 1);
    }
}

// Adding the login view starts the join at once with whatever link is stored. Without a usable
// link the page also gives way to "OpenRoom", yet its own mediator stays attached until the view
// is removed.
TEST_F(LoginPage, JoinsTheStoredLinkOrHandsOverToTheOpenRoomPage) {
    const struct {
        const char* joinUrl;
        std::vector<QString> pages;
    } cases[] = {
        {"https://meet.example.org/quorvia/api/join?meetingID=m1", {"login"}},
        {"", {"OpenRoom"}},
        {"meet.example.org/join", {"OpenRoom"}},  // no "://": still dispatched, and fails there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joinUrl);
        while (ui->currentPage()) ui->popPage();
        // The recorded addresses are reached through a static call and outlive a case, so they are
        // emptied to let the check below demand exactly one join.
        RecordedJoins::urls().clear();
        session->setJoinUrl(c.joinUrl);
        ui->pushPage("login");
        FakeLoginView view;
        add(&view);
        // One join is expected even for an empty link: the hand-over to the open-room page comes
        // in addition to the join and doesn't replace it.
        EXPECT_EQ(RecordedJoins::urls(), std::vector<QString>{c.joinUrl});
        // "OpenRoom" stands alone in the list, so the login page was replaced and not merely
        // covered. Going back can't return to it.
        EXPECT_EQ(pages(), c.pages);
        // The outgoing page still hears the failure of its join.
        ui->unsuccessJoined().dispatch(QString(c.joinUrl).isEmpty() ? "emptyJoinUrl" : "invalidURL");
        EXPECT_EQ(view.state, QString(c.joinUrl).isEmpty() ? "NoRedirect" : "InvalidURL");
        remove(&view);
        // Once its view has gone it hears nothing more.
        ui->unsuccessJoined().dispatch("genericError");
        // The state must still be the one chosen by the first failure, "NoRedirect" or
        // "InvalidURL". A listener left behind by the removed page would have turned it into
        // "GenericError".
        EXPECT_NE(view.state, "GenericError");
    }
}

// "videochat" lies beneath the login page so that the pop and the push can be told apart in the
// recorded page changes.
TEST_F(LoginPage, TryAgainStartsANewLoginPage) {
    session->setJoinUrl("https://meet.example.org/quorvia/api/join?meetingID=m1");
    ui->pushPage("videochat");
    ui->pushPage("login");
    FakeLoginView view;
    add(&view);
    ui->unsuccessJoined().dispatch("connectionFailed");
    ASSERT_TRUE(view.tryAgain.shown());
    std::vector<std::pair<QString, bool>> changes;
    // Added after the pages are in place, so it records only what the click causes. An absent page
    // is written as an empty string.
    ui->pageChangedSignal().add(
        [&](const std::optional<QString>& p, bool removed, int) { changes.emplace_back(p.value_or(""), removed); });
    view.tryAgain.click();
    EXPECT_FALSE(parts->mainshell().visible());
    // The pop of "login" is reported first, with the page that comes back, "videochat", and
    // removed set to true. Then the push of the new "login" follows with false.
    EXPECT_EQ(changes, (std::vector<std::pair<QString, bool>>{{"videochat", true}, {"login", false}}));
    // The new page's view joins again with the link then stored.
    FakeLoginView again;
    // The first view is still attached here, so the count of two is made up of one join from each
    // view.
    add(&again);
    EXPECT_EQ(RecordedJoins::urls().size(), 2u);
    EXPECT_EQ(RecordedJoins::urls().back(), "https://meet.example.org/quorvia/api/join?meetingID=m1");
    remove(&again);
    remove(&view);
}

// "authTokenInvalid" selects a state of its own in which the button stays hidden, so the click
// must change neither the pages nor the main shell.
TEST_F(LoginPage, TryAgainIsNoOutsideTheGenericError) {
    session->setJoinUrl("https://meet.example.org/j");
    ui->pushPage("login");
    FakeLoginView view;
    add(&view);
    ui->unsuccessJoined().dispatch("authTokenInvalid");
    view.tryAgain.click();  // hidden: takes no click
    EXPECT_EQ(pages(), std::vector<QString>{"login"});
    EXPECT_TRUE(parts->mainshell().visible());
    remove(&view);
}

using OpenRoomPage = PagesFixture;

TEST_F(OpenRoomPage, OpensTheTypedAddressInTheBrowser) {
    const struct {
        const char* typed;
        const char* asked;  // what the browser is asked to open
        bool opened;        // the runtime opens web addresses only
    } cases[] = {
        {"room1", "http://room1", true},
        {"https://meet.example.org/r/1", "https://meet.example.org/r/1", true},
        {"", "http://", false},
        {"myhttpserver", "myhttpserver", false},                                // contains "http": no prefix
        {"HTTPS://meet.example.org", "http://HTTPS://meet.example.org", true},  // the test is case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The runtime keeps two lists: every address it was asked to open, and those it did open.
        // Both are cleared per case because the checks count their entries.
        runtime->requested.clear();
        runtime->opened.clear();
        FakeOpenRoomView view;
        view.typed = c.typed;
        add(&view);
        view.keys.dispatch(Qt::Key_A);  // other keys do nothing
        EXPECT_TRUE(runtime->requested.empty());
        view.keys.dispatch(Qt::Key_Return);
        ASSERT_EQ(runtime->requested.size(), 1u);
        EXPECT_EQ(runtime->requested[0], QUrl(c.asked, QUrl::TolerantMode));
        EXPECT_EQ(runtime->opened.size(), c.opened ? 1u : 0u);
        view.go.click();
        EXPECT_EQ(runtime->requested.size(), 2u);
        remove(&view);
        view.go.click();  // the ended page no longer listens
        EXPECT_EQ(runtime->requested.size(), 2u);
    }
    // These are read after the last view has been removed, so leaving the page doesn't bring the
    // bars or the buttons back.
    EXPECT_FALSE(parts->topActionBar().visible());
    EXPECT_FALSE(parts->profileBtn().visible());
    EXPECT_FALSE(parts->backBtn().visible());
    EXPECT_FALSE(parts->bottomMenu().includeInLayout());
}

using RecentRooms = PagesFixture;

// Run under two time zones (see CMakeLists.txt): the rows show local date and time.
TEST_F(RecentRooms, RowsNewestFirstInLocalTime) {
    // The expected texts are written out per zone and not computed, so a mistake in the conversion
    // can't cancel itself out. The two zones lie on either side of UTC.
    const QByteArray tz = qgetenv("TZ");
    struct Local {
        const char *date, *time;
    };
    // 5 March 2024 17:07 UTC and 03:05 UTC.
    Local afternoon, night;
    if (tz == "America/Sao_Paulo") {
        // Three hours behind UTC: 17:07 becomes 14:07, shown as 02:07 PM, and 03:05 becomes 00:05,
        // where the first hour of the day is written as 12.
        afternoon = {"05/03/24", "02:07 PM"};
        night = {"05/03/24", "12:05 AM"};
    } else if (tz == "Asia/Kolkata") {
        // Five and a half hours ahead of UTC: 17:07 becomes 22:37 and 03:05 becomes 08:35. The
        // half hour would reveal a conversion that shifts by whole hours only.
        afternoon = {"05/03/24", "10:37 PM"};
        night = {"05/03/24", "08:35 AM"};
    } else {
        // The skip also leaves the test body, so the expected times are never read without having
        // been set.
        GTEST_SKIP() << "runs under TZ=America/Sao_Paulo and TZ=Asia/Kolkata";
    }
    // The records stand oldest first and the rows come out in reverse, by position and not by
    // timestamp: "Design review" has no timestamp at all and still leads.
    store->save(ISaveData::ROOMS,
                QVariantList{room("https://meet.example.org/invite/a", "Weekly sync", utc(2024, 3, 5, 17, 7)),
                             room(QVariant(), "Ad hoc call", utc(2024, 3, 5, 3, 5)),
                             room("javascript:alert(1)", "Board", QVariant()), QVariantMap{{"title", "no name"}},
                             room("file:///etc/passwd", "Files", QVariant()),
                             room("https://meet.example.org/invite/c", "Design review", QVariant())});
    // Switched off beforehand, so finding them visible later proves that the page itself turned
    // them on.
    parts->topActionBar().setVisible(false);
    parts->backBtn().setVisibility(false);
    FakeRecentRoomsView view;
    add(&view);
    // The record without a name keeps its place as a blank row. Row i therefore belongs to stored
    // record 5 - i, and a tap's index stays in step with the list.
    ASSERT_EQ(view.rows.size(), 6u);
    // The "javascript:" and "file:" records show the same text as a record without an address, and
    // tapping them opens nothing.
    const struct {
        const char *name, *url, *date, *time;
        bool timestamp;
        const char* opens;
    } rows[] = {
        {"Design review", "https://meet.example.org/invite/c", "", "", false, "https://meet.example.org/invite/c"},
        {"Files", "No invitation address", "", "", false, ""},
        {"", "", "", "", false, ""},  // a record without a name changes nothing
        {"Board", "No invitation address", "", "", false, ""},
        {"Ad hoc call", "No invitation address", night.date, night.time, true, ""},
        {"Weekly sync", "https://meet.example.org/invite/a", afternoon.date, afternoon.time, true,
         "https://meet.example.org/invite/a"},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.rows[i].roomName, rows[i].name);
        EXPECT_EQ(view.rows[i].url, rows[i].url);
        EXPECT_EQ(view.rows[i].date, rows[i].date);
        EXPECT_EQ(view.rows[i].time, rows[i].time);
        EXPECT_EQ(view.rows[i].hasTimestamp, rows[i].timestamp);
        runtime->requested.clear();
        view.taps.dispatch(static_cast<int>(i));
        // Tests the first character of the C string: an empty text means that a tap on this row
        // must request nothing.
        if (*rows[i].opens) {
            ASSERT_EQ(runtime->requested.size(), 1u);
            EXPECT_EQ(runtime->requested[0].toString(), rows[i].opens);
        } else {
            EXPECT_TRUE(runtime->requested.empty());
        }
    }
    runtime->requested.clear();
    // One index below and one above the valid range 0 to 5. Both must be ignored and not used to
    // reach into the list.
    view.taps.dispatch(-1);
    view.taps.dispatch(6);
    EXPECT_TRUE(runtime->requested.empty());
    // The stored list is not changed.
    EXPECT_EQ(store->read(ISaveData::ROOMS).toList().first().toMap().value("name"), "Weekly sync");
    EXPECT_EQ(parts->pageName().text(), "Recent rooms");
    EXPECT_TRUE(parts->topActionBar().visible());
    EXPECT_TRUE(parts->backBtn().visible() && parts->backBtn().includeInLayout());
    EXPECT_FALSE(parts->profileBtn().visible());
    EXPECT_FALSE(parts->bottomMenu().includeInLayout());
    remove(&view);
    // The back button and the top bar, which the page had turned on, are hidden again when its
    // view goes.
    EXPECT_FALSE(parts->backBtn().visible());
    EXPECT_FALSE(parts->topActionBar().visible());
}

TEST_F(RecentRooms, NoStoredRoomsNoRows) {
    for (const QVariant& stored : {QVariant(), QVariant(QStringLiteral("not a list")), QVariant(QVariantList{})}) {
        store->save(ISaveData::ROOMS, stored);
        FakeRecentRoomsView view;
        // A leftover row is planted so that an empty list afterwards proves the mediator did call
        // setRows. A view that was empty from the start would prove nothing.
        view.rows.resize(1);
        add(&view);
        EXPECT_TRUE(view.rows.empty());
        // With no rows even index 0 is out of range, so this tap must do nothing.
        view.taps.dispatch(0);
        EXPECT_TRUE(runtime->requested.empty());
        EXPECT_EQ(parts->pageName().text(), "Recent rooms");
        EXPECT_TRUE(parts->backBtn().visible());
        remove(&view);
    }
}

using GuestExitDisconnect = PagesFixture;

// Each pass gives the runtime a description with or without "IOS". That text decides whether the
// exit button is shown and whether it may quit.
TEST_F(GuestExitDisconnect, GuestPageExitQuitsWithoutLogout) {
    int logouts = 0;
    session->logoutSignal().add([&] { ++logouts; });
    for (const char* runtimeVersion : {"Linux 6.1 / Qt 6.4.2", "IOS 17.2"}) {
        SCOPED_TRACE(runtimeVersion);
        runtime->runtime = runtimeVersion;
        runtime->quits = 0;
        parts->pageName().setText("Meeting");
        parts->topActionBar().setVisible(true);
        parts->bottomMenu().setVisible(true);
        FakeGuestView view;
        add(&view);
        const bool ios = QString(runtimeVersion).contains("IOS");
        EXPECT_EQ(view.exit.shown(), !ios);
        EXPECT_EQ(parts->pageName().text(), "");
        EXPECT_FALSE(parts->topActionBar().visible());
        EXPECT_FALSE(parts->bottomMenu().visible());
        // Dispatching the signal directly goes round the check in click(), which ignores a hidden
        // button. The handler must therefore refuse on its own under "IOS".
        view.exit.clickSignal().dispatch();  // even a stray click on a hidden button
        EXPECT_EQ(runtime->quits, ios ? 0 : 1);
        remove(&view);
    }
    // Checked once for both passes. The logout listener was added before the first, so a logout in
    // either would be counted.
    EXPECT_EQ(logouts, 0);
}

// Each event text holds the number of quits at the time it was recorded. "quits=0" in both proves
// that logout and code 3 come before the program quits.
TEST_F(GuestExitDisconnect, ExitConfirmLogsOutThenCodeThreeThenQuits) {
    std::vector<QString> events;
    session->logoutSignal().add([&] { events.push_back(QString("logout quits=%1").arg(runtime->quits)); });
    ctx.injector().get<DisconnectUserSignal>()->add(
        [&](const int& code) { events.push_back(QString("code %1 quits=%2").arg(code).arg(runtime->quits)); });
    runtime->runtime = "IOS 17";  // the exit page makes no such test
    ui->pushPage("videochat");
    ui->pushPage("Exit");
    FakeExitView view;
    add(&view);
    ASSERT_TRUE(view.yes.shown());
    ASSERT_TRUE(view.no.shown());
    view.yes.click();
    // Code 3 is the one the disconnect page turns into "USER_LOGGED_OUT".
    EXPECT_EQ(events, (std::vector<QString>{"logout quits=0", "code 3 quits=0"}));
    EXPECT_EQ(runtime->quits, 1);
    remove(&view);
}

// Runs once with the bars shown and once with them hidden, because a page that simply showed them
// on return would pass the first run alone.
TEST_F(GuestExitDisconnect, ExitReturnGivesTheBarsBackAsTheyWere) {
    for (bool barsShown : {true, false}) {
        SCOPED_TRACE(barsShown);
        while (ui->currentPage()) ui->popPage();
        ui->pushPage(barsShown ? "videochat" : "OpenRoom");
        // Set before the exit view is added, since adding it hides both bars and what they were
        // until then is what "no" must restore.
        parts->topActionBar().setVisible(barsShown);
        parts->bottomMenu().setVisible(barsShown);
        parts->pageName().setText("Video");
        ui->pushPage("Exit");
        FakeExitView view;
        add(&view);
        EXPECT_EQ(parts->pageName().text(), "");
        EXPECT_FALSE(parts->topActionBar().visible());
        EXPECT_FALSE(parts->bottomMenu().visible());
        view.no.click();
        EXPECT_EQ(parts->topActionBar().visible(), barsShown);
        EXPECT_EQ(parts->bottomMenu().visible(), barsShown);
        EXPECT_EQ(pages(), std::vector<QString>{barsShown ? "videochat" : "OpenRoom"});
        EXPECT_EQ(runtime->quits, 0);
        remove(&view);
    }
}

// Codes 1 to 5 have states of their own, and anything else falls back to "MEETING_ENDED". The text
// "2" isn't converted to the number 2, and missing details are accepted too.
TEST_F(GuestExitDisconnect, DisconnectStateByCode) {
    const struct {
        PageDetails details;
        const char* state;
        bool reconnect;
    } cases[] = {
        {1, "MEETING_ENDED", false},    {2, "CONNECTION_DROPPED", true},
        {3, "USER_LOGGED_OUT", true},   {4, "USER_KICKED_OUT", false},
        {5, "MODERATOR_DENIED", false}, {0, "MEETING_ENDED", false},
        {6, "MEETING_ENDED", false},    {-2, "MEETING_ENDED", false},
        {"2", "MEETING_ENDED", false},  {PageDetails(), "MEETING_ENDED", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        while (ui->currentPage()) ui->popPage();
        ui->pushPage("videochat");
        ui->pushPage("Disconnect", c.details);
        // The previous case left the bars hidden, so they are shown again to make the page hide
        // them anew.
        parts->topActionBar().setVisible(true);
        parts->bottomMenu().setVisible(true);
        FakeDisconnectView view;
        add(&view);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.reconnect.shown(), c.reconnect);
        EXPECT_TRUE(view.exit.shown());
        EXPECT_FALSE(parts->topActionBar().visible());
        EXPECT_FALSE(parts->bottomMenu().visible());
        EXPECT_EQ(parts->pageName().text(), "");
        remove(&view);
    }
}

TEST_F(GuestExitDisconnect, DisconnectReconnectAndExit) {
    session->setJoinUrl("https://meet.example.org/quorvia/api/join?meetingID=m1");
    ui->pushPage("videochat");
    // Code 2 gives "CONNECTION_DROPPED", a state in which reconnect is shown. With code 1 the
    // button would be hidden and the click below ignored.
    ui->pushPage("Disconnect", 2);
    FakeDisconnectView view;
    add(&view);
    view.reconnect.click();
    EXPECT_FALSE(parts->mainshell().visible());
    // The disconnect page has been replaced by "login", while "videochat" beneath it is kept.
    EXPECT_EQ(pages(), (std::vector<QString>{"videochat", "login"}));
    remove(&view);

    std::vector<QString> events;
    session->logoutSignal().add([&] { events.push_back(QString("logout quits=%1").arg(runtime->quits)); });
    for (const char* runtimeVersion : {"Linux", "IOS 17"}) {
        runtime->runtime = runtimeVersion;
        events.clear();
        runtime->quits = 0;
        ui->pushPage("Disconnect", 1);
        FakeDisconnectView other;
        add(&other);
        const bool ios = QString(runtimeVersion).contains("IOS");
        EXPECT_EQ(other.exit.shown(), !ios);
        other.exit.clickSignal().dispatch();
        // Unlike the guest page, this exit logs out first and quits afterwards, as "quits=0"
        // shows. Under "IOS" the stray signal causes neither.
        EXPECT_EQ(events, ios ? std::vector<QString>{} : std::vector<QString>{"logout quits=0"});
        EXPECT_EQ(runtime->quits, ios ? 0 : 1);
        remove(&other);
        // Takes the disconnect page off again so that the second pass starts from the same pages
        // as the first.
        ui->popPage();
    }
}
