// The video chat page's stream choice and its triggers, by the mediator on a fake view over the
// real wiring: which stream plays after each change of the participants, the speaker stream,
// the presenter, the user's taps and the page stack.
#include <gtest/gtest.h>

#include "Configurations.h"
#include "core/VideoProfileManager.h"
#include "core/connection/IVideoConnection.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/shell/MainParts.h"
#include "model/IUserSession.h"
#include "model/UserList.h"
#include "model/UserUISession.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/videochat/IVideoChatView.h"
#include "view/navigation/pages/videochat/VideoChatViewMediator.h"
#include "view/navigation/pages/videochat/VideoStreamsItemRenderer.h"

namespace {

// Stands in for the page's view and plays nothing: it records what the mediator asks for and
// reports the sizes and the selection the test has set. Tests act through tapRow(), areaChanged
// and the models, then read shown(), starts and rows.
class FakeVideoChatView : public QObject, public IVideoChatView {
public:
    // The member order matters, because startStream() fills this by position: the name, stream and
    // id come first, and the box height stands before the box width.
    struct Start {
        QString userName, streamName, userID;
        double w, h, boxH, boxW;
        bool withConnection;
    };
    // Counts a stop only while something is playing, so repeated stops add nothing and stops tells
    // how often a running stream was interrupted.
    void stopStream() override {
        if (playing) ++stops;
        playing = false;
    }
    void startStream(qv::rtmp::NetConnection* c, const QString& name, const QString& stream, const QString& id,
                     double w, double h, double boxH, double boxW) override {
        // Starting over a running stream counts as a stop first. A restart of the same stream
        // therefore shows up in stops as well as in starts.
        stopStream();
        // Of the connection just its presence is kept, which is enough to tell a start on a link
        // from one without.
        starts.push_back({name, stream, id, w, h, boxH, boxW, c != nullptr});
        playing = true;
    }
    void setBarHeights(double, double) override {}
    void setRuntimeVersion(const QString& v) override { runtime = v; }
    ViewPart& noVideoMessage() override { return label; }
    void setVideoGroupHeight(double h) override { groupHeight = h; }
    ViewPart& streamListScroller() override { return scroller; }
    QSizeF streamListScrollerSize() const override { return box; }
    StreamAreaChangedSignal& areaChangedSignal() override { return areaChanged; }
    void setVideoAreaSize(double, double) override {}
    // Reports a 4:3 picture as wide as the box, whatever size the start asked for: a box 360 wide
    // gives 360x270. With nothing playing there is no size at all.
    std::optional<QSizeF> video() const override {
        if (!playing) return std::nullopt;
        return QSizeF(box.width(), box.width() * 3 / 4);
    }
    void setStreamRows(const std::vector<UserStreamName>& r) override { rows = r; }
    int selectedIndex() const override { return selected; }
    void setSelectedIndex(int i) override { selected = i; }
    StreamTapSignal& streamTapSignal() override { return tap; }
    // Counted apart from stops, so a test can tell that the page was disposed and not merely that
    // its stream ended.
    void dispose() override {
        ++disposed;
        stopStream();
    }

    // Sets the selection before sending the signal, so a handler that asks selectedIndex() already
    // finds the tapped row.
    void tapRow(int i) {
        selected = i;
        tap.dispatch(i);
    }
    // The stream of the latest start, or an empty string once it has been stopped. Earlier starts
    // remain in starts but do not count as shown.
    QString shown() const { return playing && !starts.empty() ? starts.back().streamName : QString(); }
    // Gives -1 for a stream without a row, the same value that stands for no selection.
    int rowOf(const QString& stream) const {
        for (int i = 0; i < int(rows.size()); ++i)
            if (rows[i].streamName == stream) return i;
        return -1;
    }
    QStringList rowNames() const {
        QStringList out;
        for (const auto& r : rows) out << r.streamName;
        return out;
    }

    ViewPart label, scroller;
    QSizeF box{360, 500};
    double groupHeight = 0;
    std::vector<Start> starts;
    std::vector<UserStreamName> rows;
    int stops = 0, disposed = 0, selected = -1;
    bool playing = false;
    QString runtime;
    StreamTapSignal tap;
    StreamAreaChangedSignal areaChanged;
};

// Wires the application's configurations with a fake runtime and fake notifications, and one fake
// view. A test adds users first, then calls open(), and the mediator works on the view until
// close().
struct VideoChatPage : ::testing::Test {
    qv::di::Context ctx;
    std::shared_ptr<IUserSession> session;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserList> users;
    FakeVideoChatView view;
    bool open_ = false;

    VideoChatPage() {
        installConfigurations(ctx);
        // Both fakes are mapped before ctx.start(), so objects created from then on are given
        // them.
        ctx.injector().mapShared<IRuntime, FakeRuntime>();
        ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx.start();
        session = ctx.injector().get<IUserSession>();
        ui = std::dynamic_pointer_cast<UserUISession>(ctx.injector().get<IUserUISession>());
        users = session->userList();
        auto profiles = std::make_shared<VideoProfileManager>();
        // Gives the stream names used below their sizes: a name beginning with "mid" stands for
        // 320x240 and one with "low", the default, for 160x120. The id "hd-wide" contains a dash
        // itself, as some stream names do.
        profiles->parseProfilesXml(
            R"(<profiles fallbackLocale="en_US"><profile id="low" default="true"><width>160</width><height>120</height></profile>)"
            R"(<profile id="hd-wide"><width>640</width><height>360</height></profile>)"
            R"(<profile id="mid"><width>320</width><height>240</height></profile></profiles>)");
        session->setVideoProfileManager(profiles);
        session->setVideoConnection(ctx.injector().get<IVideoConnection>());
        // Set before any user is added, because the list marks its local user on adding. Later
        // add("me", ...) gives the local participant.
        session->setUserId("me");
    }
    // The view is destroyed before the context, as it is declared after it. Removing it here,
    // while both still exist, keeps the mediator from outliving its view.
    ~VideoChatPage() override { close(); }

    // Fills in everything before addUser(), so listeners see a complete user in one step. Several
    // streams go into one string separated by "|": "mid-c-1|low-c-2" gives two rows, and an empty
    // string means no camera.
    UserPtr add(const QString& id, const QString& name, const QString& streams = {}, bool presenter = false) {
        auto u = std::make_shared<User>();
        u->setUserID(id);
        u->setName(name);
        u->setStreamName(streams);
        u->setHasStream(!streams.isEmpty());
        u->setPresenter(presenter);
        users->addUser(u);
        return u;
    }
    // The page is pushed before the view is added, so the mediator finds this entry and its
    // details on the stack when it starts.
    void open(PageDetails details = {}) {
        ui->pushPage(PagesENUM::VIDEO_CHAT, details);
        ctx.mediators().viewAdded(&view);
        open_ = true;
    }
    // May be called more than once: the flag makes the second call do nothing, so a test can close
    // early and leave the destructor to run as usual.
    void close() {
        if (open_) ctx.mediators().viewRemoved(&view);
        open_ = false;
    }
    // Checks both flags, as an item that is invisible but still laid out would leave an empty gap
    // on the page.
    bool listShown() const { return view.scroller.visible() && view.scroller.includeInLayout(); }
    bool labelShown() const { return view.label.visible() && view.label.includeInLayout(); }
};

}  // namespace

// The order of preference, on the rows as they stand.
TEST_F(VideoChatPage, ChoiceTable) {
    const struct {
        const char* what;
        std::vector<std::tuple<const char*, const char*, bool>> people;  // id, streams, presenter
        const char* current;
        bool speaker;
        bool presenterRowMissing;
        const char* want;  // stream, or "" for no choice
    } rows[] = {
        {"presenter's camera first",
         {{"a", "low-a-1", false}, {"b", "low-b-2", true}, {"me", "low-me-3", false}},
         "",
         false,
         false,
         "low-b-2"},
        {"presenter without camera: the camera user's first stream",
         {{"a", "low-a-1|mid-a-2", false}, {"b", "", true}},
         "",
         false,
         false,
         "low-a-1"},
        {"only the local user's camera", {{"a", "", false}, {"me", "low-me-3", false}}, "", false, false, "low-me-3"},
        {"the local presenter never wins",
         {{"me", "low-me-3", true}, {"a", "low-a-1", false}},
         "",
         false,
         false,
         "low-a-1"},
        {"the shown stream before another camera",
         {{"a", "low-a-1", false}, {"c", "low-c-1|mid-c-2", false}},
         "mid-c-2",
         false,
         false,
         "mid-c-2"},
        {"the local user shown: another camera wins",
         {{"me", "low-me-3", false}, {"c", "low-c-1", false}},
         "low-me-3",
         false,
         false,
         "low-c-1"},
        {"the speaker above all", {{"b", "low-b-2", true}}, "", true, false, "speaker-9"},
        {"no camera at all", {{"a", "", false}, {"me", "", false}}, "", false, false, ""},
        {"a presenter with a stream but no row",
         {{"b", "low-b-2", true}, {"a", "low-a-1", false}},
         "",
         false,
         true,
         ""},
    };
    for (const auto& r : rows) {
        // The context is shared by all the rows, so the users of the row before have to go first.
        users->removeAllUsers();
        std::vector<UserStreamName> list;
        for (const auto& [id, streams, presenter] : r.people) {
            UserPtr u = add(id, id, streams, presenter);
            // The presenter joins the user list but gets no stream row. The expected empty result
            // shows that the choice then ends there and does not fall back to low-a-1, which is
            // listed.
            if (r.presenterRowMissing && presenter) continue;
            for (const QString& s : UserStreamName::streamNamesOf(*u)) list.emplace_back(s, u);
        }
        UserPtr speaker;
        // The speaker is handed over separately and is not in the user list. Its row is appended
        // last, yet it is chosen, so its place in the list does not matter. In the other rows the
        // pointer stays null.
        if (r.speaker) {
            speaker = std::make_shared<User>();
            speaker->setUserID(VideoChatViewMediator::SPEAKER_ID);
            speaker->setHasStream(true);
            list.emplace_back("speaker-9", speaker);
        }
        const auto c = VideoChatViewMediator::choose(list, *users, speaker, r.current);
        // A missing choice becomes a null QString, which compares equal to the empty text in the
        // table.
        EXPECT_EQ(c ? c->streamName : QString(), QString(r.want)) << r.what;
    }
}

// Opens the page twice, with cameras and without, each time with its own view, since the label and
// the list are expected to swap places.
TEST_F(VideoChatPage, StartsOnThePresentersCameraOrShowsTheLabel) {
    add("me", "Me", "low-me-3");
    add("a", "Ana", "low-a-1");
    add("b", "Bruno", "mid-b-2", true);
    open();
    EXPECT_EQ(view.shown(), "mid-b-2");
    EXPECT_EQ(ui->currentStreamName(), "mid-b-2");
    // The presenter's profile gives the nominal size; the box is the scroller.
    EXPECT_EQ(view.starts.back().w, 320);
    EXPECT_EQ(view.starts.back().h, 240);
    EXPECT_EQ(view.starts.back().boxW, 360);
    EXPECT_EQ(view.starts.back().userName, "Bruno");
    EXPECT_TRUE(listShown());
    EXPECT_FALSE(labelShown());
    // Rows in the participant list's order.
    QStringList inOrder;
    // The expected order is read from the list itself instead of being written down, so the check
    // holds however the list sorts its users. It works because each user here has a single stream.
    for (const UserPtr& u : users->users()) inOrder << u->streamName();
    EXPECT_EQ(view.rowNames(), inOrder);
    EXPECT_FALSE(view.runtime.isEmpty());
    close();

    users->removeAllUsers();
    // Clears the name left by the first part, as a new page prefers the stream that was shown
    // last.
    ui->setCurrentStreamName("");
    FakeVideoChatView empty;
    add("me", "Me");
    ui->pushPage(PagesENUM::PARTICIPANTS);
    ui->pushPage(PagesENUM::VIDEO_CHAT);
    ctx.mediators().viewAdded(&empty);
    EXPECT_TRUE(empty.starts.empty());
    EXPECT_TRUE(empty.label.visible() && empty.label.includeInLayout());
    EXPECT_FALSE(empty.scroller.visible());
    // Removed by hand before it goes out of scope, because close() knows only the fixture's own
    // view.
    ctx.mediators().viewRemoved(&empty);
}

TEST_F(VideoChatPage, SpeakerStreamComesFirstAndGoes) {
    add("a", "Ana", "low-a-1");
    add("b", "Bruno", "mid-b-2", true);
    open();
    ASSERT_EQ(view.shown(), "mid-b-2");
    // The size is set before the name, so it is already known when the name brings the stream up;
    // the start must then record 640x480 and not the size of a profile.
    session->setGlobalVideoProfileDimensions(640, 480);
    session->setGlobalVideoStreamName("sip-stream");
    EXPECT_EQ(view.rowNames().last(), "sip-stream");
    EXPECT_EQ(view.shown(), "sip-stream");
    EXPECT_EQ(view.starts.back().w, 640);
    EXPECT_EQ(view.starts.back().h, 480);
    // An empty name ends the speaker stream: its row goes, and the choice returns to the
    // presenter's camera.
    session->setGlobalVideoStreamName("");
    EXPECT_FALSE(view.rowNames().contains("sip-stream"));
    EXPECT_EQ(view.shown(), "mid-b-2");
}

// Covers both ways into manual mode, by the page's details and by a tap, and the way out, a tap on
// the row that is already shown.
TEST_F(VideoChatPage, DetailsUserIsShownInManualModeAndTapsSwitchModes) {
    add("a", "Ana", "low-a-1");
    UserPtr c = add("c", "Carla", "mid-c-1|low-c-2");
    add("b", "Bruno", "mid-b-2", true);
    open(c);
    EXPECT_EQ(view.shown(), "mid-c-1");
    // The picked stream must be marked in the list as well, since a later tap on that same row is
    // what leaves manual mode.
    EXPECT_EQ(view.selected, view.rowOf("mid-c-1"));
    // Manual: a presenter change does not move the page away from the picked stream.
    users->assignPresenter("a");
    EXPECT_EQ(view.shown(), "mid-c-1");
    // A tap on the shown row goes back to automatic: the presenter's camera.
    view.tapRow(view.rowOf("mid-c-1"));
    EXPECT_EQ(view.selected, -1);
    // Ana became presenter while the page was fixed on Carla. The change had no effect then, but
    // the automatic choice uses it now, so this is low-a-1 and not Bruno's mid-b-2.
    EXPECT_EQ(view.shown(), "low-a-1");
    // A tap on another row fixes that stream.
    view.tapRow(view.rowOf("low-c-2"));
    EXPECT_EQ(view.shown(), "low-c-2");
    users->assignPresenter("b");
    EXPECT_EQ(view.shown(), "low-c-2");
}

TEST_F(VideoChatPage, PresenterChangeKeepingTheStreamDoesNotRestartThePlayer) {
    add("a", "Ana", "low-a-1");
    add("b", "Bruno", "mid-b-2", true);
    add("c", "Carla");
    open();
    ASSERT_EQ(view.shown(), "mid-b-2");
    // Remembered to tell "still shown" from "shown again": shown() would give the same name after
    // a restart, while the number of starts would grow.
    const std::size_t starts = view.starts.size();
    // The presenter role goes to someone without a camera: the shown stream stays the choice.
    users->assignPresenter("c");
    EXPECT_EQ(view.shown(), "mid-b-2");
    EXPECT_EQ(view.starts.size(), starts);
    // Zero stops rules out a break in the picture even if the same stream had been taken up again.
    EXPECT_EQ(view.stops, 0);
    // To a user with a camera: that stream.
    users->assignPresenter("a");
    EXPECT_EQ(view.shown(), "low-a-1");
    EXPECT_EQ(view.starts.size(), starts + 1);
}

TEST_F(VideoChatPage, CameraChangesAndDepartures) {
    add("me", "Me", "low-me-3");
    open();
    ASSERT_EQ(view.shown(), "low-me-3");
    // Another participant starts a camera while only the local stream was listed and shown.
    add("a", "Ana");
    users->userStreamChange("a", true, "low-a-1");
    // The local user's own camera is a last resort, so it gives way as soon as another participant
    // has one.
    EXPECT_EQ(view.shown(), "low-a-1");
    // A second stream of A's, then the shown one ends: its row goes and the choice runs.
    users->userStreamChange("a", true, "mid-a-2");
    EXPECT_EQ(view.rowNames(), QStringList({"low-me-3", "low-a-1", "mid-a-2"}));
    EXPECT_EQ(view.shown(), "low-a-1");
    // Ends one of Ana's two streams by its name. The other keeps its row, and as Ana's stream it
    // is chosen before the local user's.
    users->userStreamChange("a", false, "low-a-1");
    EXPECT_EQ(view.rowNames(), QStringList({"low-me-3", "mid-a-2"}));
    EXPECT_EQ(view.shown(), "mid-a-2");
    // A user added with a camera gets one row per stream, never two.
    UserPtr d = std::make_shared<User>();
    // Here the stream is set before the user is added and no stream change follows, so the row has
    // to come from the add itself.
    d->setUserID("d");
    d->setName("Duda");
    d->setStreamName("low-d-1");
    d->setHasStream(true);
    users->addUser(d);
    EXPECT_EQ(view.rowNames().count("low-d-1"), 1);
    // The shown user leaves: the stream stops and the choice picks another.
    users->removeUser("a");
    EXPECT_EQ(view.shown(), "low-d-1");
    users->removeUser("d");
    // With both other cameras gone, the local stream is used again, although it had been passed
    // over since Ana's camera came on.
    EXPECT_EQ(view.shown(), "low-me-3");
    users->userStreamChange("me", false, "low-me-3");
    EXPECT_EQ(view.shown(), "");
    EXPECT_TRUE(labelShown());
}

TEST_F(VideoChatPage, ManualModeStartsOnlyWithAConnectionWhenNothingIsShown) {
    add("a", "Ana", "low-a-1");
    UserPtr c = add("c", "Carla", "low-c-1");
    // Automatic mode without a video connection: the stream is started anyway (on no link).
    session->setVideoConnection(nullptr);
    open();
    EXPECT_EQ(view.shown(), "low-a-1");
    // The start is still made, with a null connection, which the fake records as false.
    EXPECT_FALSE(view.starts.back().withConnection);
    // Manual mode: the picked user leaves; without a connection nothing more is started.
    view.tapRow(view.rowOf("low-c-1"));
    ASSERT_EQ(view.shown(), "low-c-1");
    // Counted after the tap, so that a start made when Carla leaves would show.
    const std::size_t starts = view.starts.size();
    users->removeUser("c");
    EXPECT_EQ(view.shown(), "");
    // Ana's camera is still listed, but in manual mode with nothing shown and no connection it is
    // not started. The automatic start above had no connection either and went ahead.
    EXPECT_EQ(view.starts.size(), starts);
}

TEST_F(VideoChatPage, CoveredPageStopsAndANewPageReturnsToTheStream) {
    add("a", "Ana", "low-a-1");
    add("c", "Carla", "low-c-1");
    open();
    view.tapRow(view.rowOf("low-c-1"));
    ASSERT_EQ(view.shown(), "low-c-1");
    // Sent by hand in place of a real page change. The mediator must answer by disposing of the
    // view, which stops the stream.
    ui->pageTransitionStartSignal().dispatch(PagesENUM::VIDEO_CHAT);
    EXPECT_EQ(view.disposed, 1);
    EXPECT_EQ(view.shown(), "");
    // The name has to survive the stop, since it is the link between this page and the next one.
    EXPECT_EQ(ui->currentStreamName(), "low-c-1");
    close();
    // A new page instance, automatic again: the shown stream (by its name) is preferred.
    FakeVideoChatView again;
    // Nothing is pushed here: the entry from open() is still on the stack. The new mediator has no
    // memory of the tap, so low-c-1 can be preferred over Ana's camera only through the stored
    // name.
    ctx.mediators().viewAdded(&again);
    EXPECT_EQ(again.shown(), "low-c-1");
    ctx.mediators().viewRemoved(&again);
}

TEST_F(VideoChatPage, AreaLaidOutAfterTheStartRefitsByANewPlayer) {
    add("a", "Ana", "low-a-1");
    open();
    ASSERT_EQ(view.starts.size(), 1u);
    // The same box: nothing to do. A new one: the stream is played anew, fitted into it.
    view.areaChanged.dispatch();
    EXPECT_EQ(view.starts.size(), 1u);
    // Changing the box alone tells the mediator nothing; the signal after it makes it compare the
    // sizes. The new start must carry the new box and keep the stream.
    view.box = QSizeF(1280, 688);
    view.areaChanged.dispatch();
    ASSERT_EQ(view.starts.size(), 2u);
    EXPECT_EQ(view.starts.back().streamName, "low-a-1");
    EXPECT_EQ(view.starts.back().boxW, 1280);
    EXPECT_EQ(view.starts.back().boxH, 688);
    EXPECT_EQ(ui->currentStreamName(), "low-a-1");
    // Without a player (closed by an unpublish, or stopped) a new size starts nothing.
    view.stopStream();
    // This size differs from the last fitted one, 1280x688, so an equal size cannot be the reason
    // that no start follows. What holds it back is that nothing is playing.
    view.box = QSizeF(360, 500);
    view.areaChanged.dispatch();
    EXPECT_EQ(view.starts.size(), 2u);
}

// The user id is known, so what stands before it is the profile, dashes included: in
// "hd-wide-w_ab-cd-17" with user "w_ab-cd" that leaves "hd-wide". The id must be followed by a
// number, so "low-u1-17x" and "low-u1-" give none, while an ending after the number, as in
// "-recorded", is accepted.
TEST(VideoChatStreamNames, ProfileIdReadFromTheRight) {
    const struct {
        const char* stream;
        const char* user;
        const char* want;  // "" for none
    } rows[] = {
        {"low-u1-1700000000000", "u1", "low"},
        {"low-u1-1700000000000-recorded", "u1", "low"},
        {"hd-wide-u1-1700000000000", "u1", "hd-wide"},
        {"low-w_ab-cd-1700000000000", "w_ab-cd", "low"},
        {"hd-wide-w_ab-cd-17", "w_ab-cd", "hd-wide"},
        {"low-u1-17x", "u1", ""},
        {"low-u1-", "u1", ""},
        {"u1-1700000000000", "u1", ""},
        {"low-u2-1700000000000", "u1", ""},
        {"speaker", "sipVideoUser", ""},
    };
    for (const auto& r : rows) {
        const auto id = UserStreamName::profileIdOf(r.stream, r.user);
        EXPECT_EQ(id.value_or(QString()), QString(r.want)) << r.stream;
    }
}

TEST_F(VideoChatPage, ProfileOfAUserIdWithADash) {
    // The left-to-right reading would take "w_ab" as the profile and fall back to the default.
    add("w_ab-cd", "Eva", "mid-w_ab-cd-1700000000000");
    open();
    ASSERT_EQ(view.shown(), "mid-w_ab-cd-1700000000000");
    // 320x240 is the size of "mid"; falling back to the default profile would have given 160x120.
    EXPECT_EQ(view.starts.back().w, 320);
    EXPECT_EQ(view.starts.back().h, 240);
}

TEST(VideoStreamsRow, TitleAndVoiceIcons) {
    const struct {
        const char* what;
        // The state given to the user. The flags on the line with mic and speaking are the icons
        // expected from it: joined and talking shows the microphone as speaking, joined and muted
        // shows the crossed one instead, and listening only shows neither.
        bool me, joined, muted, talking, listenOnly, presenter;
        const char* title;
        bool mic, speaking, micOff, listen, pres;
    } rows[] = {
        {"local user", true, false, false, false, false, false, "Ana (you)", false, false, false, false, false},
        {"joined, talking", false, true, false, true, false, false, "Ana", true, true, false, false, false},
        {"joined muted", false, true, true, false, false, false, "Ana", false, false, true, false, false},
        {"listening only", false, false, false, false, true, true, "Ana", false, false, false, true, true},
    };
    for (const auto& r : rows) {
        // The list marks its local user when it is added.
        UserList list;
        // Set before addUser(), as the mark is made during the add. The assertion after it
        // confirms that the row tests the kind of user it names.
        list.me()->setUserID("local");
        auto u = std::make_shared<User>();
        u->setUserID(r.me ? "local" : "other");
        u->setName("Ana");
        list.addUser(u);
        ASSERT_EQ(u->me(), r.me) << r.what;
        u->setVoiceJoined(r.joined);
        u->setMuted(r.muted);
        u->setTalking(r.talking);
        u->setListenOnly(r.listenOnly);
        u->setPresenter(r.presenter);
        // The suffix is passed in and appears for the local user alone: "Ana (you)" against plain
        // "Ana".
        const auto l = VideoStreamsItemRenderer::of(UserStreamName("s", u), "(you)");
        EXPECT_EQ(l.title, r.title) << r.what;
        EXPECT_EQ(l.micIcon, r.mic) << r.what;
        EXPECT_EQ(l.speaking, r.speaking) << r.what;
        EXPECT_EQ(l.micOffIcon, r.micOff) << r.what;
        EXPECT_EQ(l.listenOnlyIcon, r.listen) << r.what;
        EXPECT_EQ(l.presentationIcon, r.pres) << r.what;
    }
}
