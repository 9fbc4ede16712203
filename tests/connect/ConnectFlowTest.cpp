// The join from JoinMeetingSignal to the first meeting page, through the client's own context,
// against the whole fake meeting (tests/fake/meeting.py) on ports 443, 80 and 1935 of the test's
// private network namespace.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "Configurations.h"
#include "FetchSettings.h"
#include "command/ActiveJoin.h"
#include "command/ConnectCommand.h"
#include "command/DisconnectEnum.h"
#include "command/JoinMeetingSignal.h"
#include "command/ShareCameraSignal.h"
#include "core/ISaveData.h"
#include "core/connection/BaseConnection.h"
#include "core/connection/IDeskshareConnection.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/connection/IVideoConnection.h"
#include "core/connection/ShareMicrophoneSignal.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/shell/IMain.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/chat/ChatMessagesSession.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/PresentationList.h"
#include "qv/di/Context.h"
#include "support/FakeMeetingServer.h"
#include "support/PrivateNetwork.h"
#include "support/Wait.h"

namespace {

// The address has no port, so the client goes to 443. The fake server has to listen there, which
// is why the tests need a network namespace of their own.
const QString kLink = QStringLiteral("https://127.0.0.1/quorvia/api/join?meetingID=m1&checksum=c0ffee");

// Short time-outs, so that the silent servers' rows finish quickly.
struct ShortTimeouts {
    // Both limits are static, so they hold for each link and join in the process while the fixture
    // lives. 1500 ms fits well within the 15 seconds that settle waits.
    ShortTimeouts() {
        BaseConnection::connectTimeoutMs = 1500;
        ConnectCommand::tokenTimeoutMs = 1500;
    }
    // Writes fixed values instead of restoring saved ones, which also undoes a test's own change
    // to tokenTimeoutMs. If the defaults change elsewhere, these numbers have to follow.
    ~ShortTimeouts() {
        BaseConnection::connectTimeoutMs = 30000;
        ConnectCommand::tokenTimeoutMs = 30000;
    }
};

// A test calls startClient, serve and join in this order, waits with settle or waitFor, and then
// reads two kinds of evidence: what the client reported into the lists at the end of the class,
// and what the server logged, through calls, connectArgs and closedLinks. endClient may run
// several times in one test, so that each row of a table gets a new client and a new server.
class ConnectFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip leaves out the test body, but TearDown still runs, so endClient has to cope with
        // a client and a server that were never created.
        if (!inPrivateNetwork()) GTEST_SKIP() << "needs a private network namespace (root) for ports 443, 80 and 1935";
        qputenv("QV_SAVE_DATA_DIR", store_.path().toLocal8Bit());
    }

    // A fresh client: the real configurations with the service stand-ins over the placeholders,
    // the login page on top, every page change, failure and loading change recorded.
    void startClient() {
        ctx_ = std::make_unique<qv::di::Context>();
        installConfigurations(*ctx_);
        ctx_->injector().mapShared<IRuntime, FakeRuntime>();
        ctx_->injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx_->start();
        auto& in = ctx_->injector();
        session_ = in.get<IUserSession>();
        ui_ = in.get<IUserUISession>();
        main_ = in.get<IMain>();
        // Pushed before the listener below is added, so pages_ does not record it and no row has
        // to list it.
        ui_->pushPage(QStringLiteral("login"));
        // Each entry joins the direction and the page that is now on top: popping the login page
        // off an otherwise empty stack gives "pop:none", and popping a page above it gives
        // "pop:login".
        ui_->pageChangedSignal().add([this](std::optional<QString> top, bool fromPop, int) {
            pages_ << (fromPop ? QStringLiteral("pop:") : QStringLiteral("push:")) +
                          top.value_or(QStringLiteral("none"));
        });
        ui_->unsuccessJoined().add([this](const QString& reason) { reasons_ << reason; });
        in.get<ShareMicrophoneSignal>()->add([this](const ShareMicrophoneOptions& o) { mic_.push_back(o); });
        in.get<ShareCameraSignal>()->add([this](bool enabled, const QString&) { camera_ << enabled; });
        // Hidden first, so that finding them visible later proves that the join turned them on.
        main_->topActionBar().setVisible(false);
        main_->bottomMenu().setVisibility(false);
    }

    // The join's links are closed at the user's command first, so that the server's end reports
    // nothing to the next client's rows.
    void endClient() {
        // The session is null when startClient did not run or when the test has already dropped
        // the client itself; then just the server is left to stop.
        if (session_) {
            // Closed at the user's command, so that the server's end reports nothing.
            ctx_->injector().get<ActiveJoin>()->finish();
            if (auto c = session_->mainConnection()) {
                c->disconnect(true);
                c->clearMessageListeners();
            }
            if (auto c = session_->videoConnection()) c->disconnect(true);
            if (auto c = session_->voiceConnection()) c->disconnect(true);
            if (auto c = session_->deskshareConnection()) c->disconnect(true);
            // The context lives on in ended_, so without this a late page change or failure of
            // this client would be written into the next row's lists.
            ui_->pageChangedSignal().removeAll();
            ui_->unsuccessJoined().removeAll();
            // The session lives as long as the kept context and would hold on to the closed links
            // until then.
            session_->setMainConnection(nullptr);
            session_->setVideoConnection(nullptr);
            session_->setVoiceConnection(nullptr);
            session_->setDeskshareConnection(nullptr);
        }
        session_.reset();
        ui_.reset();
        main_.reset();
        // Kept until the test ends, so that a late report of a closed link reaches no later
        // client's context.
        if (ctx_) ended_.push_back(std::move(ctx_));
        server_.reset();
    }
    void TearDown() override {
        endClient();
        // The kept contexts still have listeners that write to mic_ and camera_. Those members are
        // declared after ended_ and would be destroyed before it, so the contexts have to go here,
        // while the lists still exist.
        ended_.clear();
    }

    // `sets` holds "key=value" overrides, each passed behind its own --set; `more` goes to the
    // script unchanged. A server that does not start is recorded as a failure and returned as
    // false, because a helper that returns a value cannot use ASSERT itself; callers wrap the call
    // in ASSERT_TRUE to stop the test.
    bool serve(const QString& scenario, const QStringList& sets = {}, const QStringList& more = {}) {
        QStringList extra{QStringLiteral("--rtmp-port"), QStringLiteral("1935"), QStringLiteral("--set"),
                          QStringLiteral("delay=0.3")};
        for (const QString& s : sets) extra << QStringLiteral("--set") << s;
        extra += more;
        FakeMeetingServer::Options o;
        o.scenario = scenario;
        o.httpPort = QStringLiteral("80");
        o.httpsPort = QStringLiteral("443");
        o.tlsDir = tls_.filePath(QStringLiteral("tls"));
        o.script = QStringLiteral("meeting.py");
        o.extraArgs = extra;
        // The earlier server's trust goes first: its end clears the trusted certificates.
        trust_.reset();
        // The earlier server must give up ports 443, 80 and 1935 before the next one can bind
        // them. Assigning the new object straight over the old one would start it first.
        server_.reset();
        server_ = std::make_unique<FakeMeetingServer>(o);
        if (!server_->started()) {
            ADD_FAILURE() << server_->error().toStdString();
            return false;
        }
        trust_ = std::make_unique<TrustTestCa>(server_->caFile());
        return true;
    }

    void join() { ctx_->injector().get<JoinMeetingSignal>()->dispatch(kLink); }

    // Runs the loop until the top page is `page` (and a reason arrived when one is expected),
    // then a little longer so that a late duplicate would show.
    bool settle(const QString& page, const QString& reason = {}) {
        const bool ok = waitFor(
            [&] {
                const bool top = page.isEmpty() || ui_->currentPage() == page;
                return top && (reason.isEmpty() || reasons_.contains(reason));
            },
            15000);
        // A condition that is never true turns waitFor into a plain delay that keeps the event
        // loop running.
        waitFor([] { return false; }, 700);
        return ok;
    }

    // The calls of one application in the server's log, in order ("connect" included).
    QStringList calls(const QString& app) const {
        QStringList out;
        for (const auto& v : server_->requests()) {
            const QJsonObject e = v.toObject();
            if (e.value(QStringLiteral("kind")) == QLatin1String("rtmp") && e.value(QStringLiteral("app")) == app &&
                e.value(QStringLiteral("type")) == QLatin1String("command"))
                out << e.value(QStringLiteral("name")).toString();
        }
        return out;
    }
    // Gives the arguments of the first connect to the application, even after a second join, and
    // an empty array when there was none, so callers check the size before they index.
    QJsonArray connectArgs(const QString& app) const {
        for (const auto& v : server_->requests()) {
            const QJsonObject e = v.toObject();
            if (e.value(QStringLiteral("app")) == app && e.value(QStringLiteral("name")) == QLatin1String("connect"))
                return e.value(QStringLiteral("args")).toArray();
        }
        return {};
    }
    int closedLinks(const QString& app) const {
        int n = 0;
        for (const auto& v : server_->requests()) {
            const QJsonObject e = v.toObject();
            if (e.value(QStringLiteral("app")) == app && e.value(QStringLiteral("type")) == QLatin1String("closed"))
                ++n;
        }
        return n;
    }
    // Empty both when another page is on top and when the page's details hold no int, so a
    // Disconnect page without a code fails a row that expects one.
    std::optional<int> disconnectCode() const {
        if (ui_->currentPage() != QStringLiteral("Disconnect")) return std::nullopt;
        const PageDetails details = ui_->currentPageDetails();
        const int* code = details.as<int>();
        return code ? std::optional<int>(*code) : std::nullopt;
    }

    ShortTimeouts timeouts_;
    QTemporaryDir tls_;
    QTemporaryDir store_;
    std::unique_ptr<FakeMeetingServer> server_;
    std::unique_ptr<TrustTestCa> trust_;
    std::unique_ptr<qv::di::Context> ctx_;
    std::vector<std::unique_ptr<qv::di::Context>> ended_;
    std::shared_ptr<IUserSession> session_;
    std::shared_ptr<IUserUISession> ui_;
    std::shared_ptr<IMain> main_;
    // Neither startClient nor endClient empties these lists, so a test that runs several clients
    // has to clear those it compares.
    QStringList pages_;
    QStringList reasons_;
    std::vector<ShareMicrophoneOptions> mic_;
    QList<bool> camera_;
};

// A join's conference calls are put together from these constants: kConnect, then kPolicy for a
// guest, then kBringUp once the user is let in. Where a row's list ends shows which step stopped
// the join.
const QStringList kConnect{QStringLiteral("connect"), QStringLiteral("participants.getMyUserId"),
                           QStringLiteral("validateToken")};
const QStringList kBringUp{
    QStringLiteral("chat.sendPublicChatHistory"), QStringLiteral("presentation.getPresentationInfo"),
    QStringLiteral("participants.getParticipants"), QStringLiteral("participants.getRecordingStatus")};
const QString kPolicy = QStringLiteral("participants.getGuestPolicy");

struct FlowRow {
    const char* scenario;
    const char* top;         // the page on top at the end
    const char* reason;      // the login page's reason, or ""
    int code;                // the disconnect page's code, or 0
    QStringList pages;       // the announced page changes after the login page, in order ("" not checked)
    QStringList conference;  // the conference application's calls
};

}  // namespace

TEST_F(ConnectFlowTest, EveryBranchOfTheJoinAgainstTheFakeMeeting) {
    const QStringList inMeeting{QStringLiteral("pop:none"), QStringLiteral("push:videochat")};
    // A waiting guest sees the Guest page above the login page. Its pop uncovers login again, so
    // this path has "pop:login" where a direct join has "pop:none".
    const QStringList admitted{QStringLiteral("push:Guest"), QStringLiteral("pop:login"),
                               QStringLiteral("push:videochat")};
    // The refused and silent conference rows stop at connect, userid_fault stops before
    // validateToken, and the token rows stop before the bring-up. video_refused has the full list,
    // since the conference calls are made even though the video link fails; its page changes are
    // left unchecked.
    const std::vector<FlowRow> rows = {
        {"ok", "videochat", "", 0, inMeeting, kConnect + kBringUp},
        {"token_invalid", "login", "authTokenInvalid", 0, {}, kConnect},
        {"token_timed_out", "login", "authTokenTimedOut", 0, {}, kConnect},
        // Nothing answers the check: it times out like a reported time-out.
        {"token_silent", "login", "authTokenTimedOut", 0, {}, kConnect},
        {"userid_fault",
         "login",
         "connectionFailed",
         0,
         {},
         {QStringLiteral("connect"), QStringLiteral("participants.getMyUserId")}},
        {"guest_accept", "videochat", "", 0, inMeeting, kConnect + QStringList{kPolicy} + kBringUp},
        {"guest_deny",
         "Disconnect",
         "",
         DisconnectEnum::CONNECTION_STATUS_MODERATOR_DENIED,
         {QStringLiteral("push:Disconnect")},
         kConnect + QStringList{kPolicy}},
        {"guest_ask_response", "videochat", "", 0, admitted, kConnect + QStringList{kPolicy} + kBringUp},
        {"guest_ask_record", "videochat", "", 0, admitted, kConnect + QStringList{kPolicy} + kBringUp},
        // Admitted twice over: brought up once.
        {"guest_ask_both", "videochat", "", 0, admitted, kConnect + QStringList{kPolicy} + kBringUp},
        {"guest_ask_refused",
         "Disconnect",
         "",
         DisconnectEnum::CONNECTION_STATUS_MODERATOR_DENIED,
         {QStringLiteral("push:Guest"), QStringLiteral("push:Disconnect")},
         kConnect + QStringList{kPolicy}},
        // A policy the client does not know ends the join instead of waiting for ever.
        {"guest_unknown_policy", "login", "genericError", 0, {}, kConnect + QStringList{kPolicy}},
        {"conference_refused",
         "Disconnect",
         "",
         DisconnectEnum::CONNECTION_STATUS_CONNECTION_DROPPED,
         {QStringLiteral("push:Disconnect")},
         {QStringLiteral("connect")}},
        // A link that never comes up fails like a refused one.
        {"conference_silent",
         "Disconnect",
         "",
         DisconnectEnum::CONNECTION_STATUS_CONNECTION_DROPPED,
         {QStringLiteral("push:Disconnect")},
         {QStringLiteral("connect")}},
        {"video_refused",
         "Disconnect",
         "",
         DisconnectEnum::CONNECTION_STATUS_CONNECTION_DROPPED,
         {},
         kConnect + kBringUp},
        {"drop_later", "Disconnect", "", DisconnectEnum::CONNECTION_STATUS_CONNECTION_DROPPED,
         inMeeting + QStringList{QStringLiteral("push:Disconnect")}, kConnect + kBringUp},
        {"meeting_ends", "Disconnect", "", DisconnectEnum::CONNECTION_STATUS_MEETING_ENDED,
         inMeeting + QStringList{QStringLiteral("push:Disconnect")}, kConnect + kBringUp},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scenario);
        pages_.clear();
        reasons_.clear();
        startClient();
        ASSERT_TRUE(serve(QString::fromLatin1(row.scenario)));
        join();
        EXPECT_TRUE(settle(QString::fromLatin1(row.top), QString::fromLatin1(row.reason)))
            << "top " << ui_->currentPage().value_or(QStringLiteral("none")).toStdString() << ", pages "
            << pages_.join(QLatin1Char(' ')).toStdString();
        // settle is content with a reason that arrived at least once; this comparison also fails
        // when it arrived twice.
        EXPECT_EQ(reasons_, row.reason[0] ? QStringList{QString::fromLatin1(row.reason)} : QStringList{});
        EXPECT_EQ(disconnectCode(), row.code ? std::optional<int>(row.code) : std::nullopt);
        EXPECT_FALSE(ui_->loading());
        // An empty page list has two meanings: a row that ends on the login page demands that no
        // change was announced, while for the other rows the pages are simply not compared.
        if (!row.pages.isEmpty() || QString::fromLatin1(row.top) == QLatin1String("login")) {
            EXPECT_EQ(pages_.join(QLatin1Char(' ')).toStdString(), row.pages.join(QLatin1Char(' ')).toStdString());
        }
        // The exact list also exposes repeats: if guest_ask_both brought the meeting up twice, the
        // calls of kBringUp would appear twice.
        EXPECT_EQ(calls(QStringLiteral("quorvia")), row.conference);
        // Taken from the row's expectation and not from the log, so a bring-up that did not happen
        // fails these checks instead of skipping them.
        const bool broughtUp = row.conference.contains(QStringLiteral("participants.getParticipants"));
        if (broughtUp) {
            // The video link with the meeting id and the client's user id; the screen-share link
            // on this server version; the local user listening only (no auto-join).
            const QJsonArray video = connectArgs(QStringLiteral("video"));
            ASSERT_GE(video.size(), 2);
            EXPECT_EQ(video[0].toString(), QStringLiteral("mid-183f"));
            EXPECT_EQ(video[1].toString(), QStringLiteral("u-local"));
            EXPECT_EQ(calls(QStringLiteral("screenshare")).value(0), QStringLiteral("connect"));
            ASSERT_EQ(mic_.size(), 1u);
            EXPECT_FALSE(mic_[0].shareMic);
            EXPECT_TRUE(mic_[0].listenOnly);
        } else {
            EXPECT_TRUE(calls(QStringLiteral("video")).isEmpty());
        }
        if (QString::fromLatin1(row.top) == QLatin1String("videochat")) {
            EXPECT_TRUE(main_->topActionBar().visible());
            EXPECT_TRUE(main_->bottomMenu().visible());
            EXPECT_TRUE(main_->bottomMenu().includeInLayout());
            EXPECT_EQ(session_->userList()->me()->userID(), QStringLiteral("u-local"));
        }
        mic_.clear();
        endClient();
    }
}

TEST_F(ConnectFlowTest, AnOlderServerGetsTheDeskShareLinkWithItsPublishingCheck) {
    startClient();
    ASSERT_TRUE(serve(QStringLiteral("ok_old_server")));
    join();
    ASSERT_TRUE(settle(QStringLiteral("videochat")));
    // On the older server the client itself asks whether a stream is being published. Here none
    // is, so the link exists but reports no streaming.
    EXPECT_EQ(calls(QStringLiteral("deskShare")),
              (QStringList{QStringLiteral("connect"), QStringLiteral("deskshare.checkIfStreamIsPublishing")}));
    EXPECT_TRUE(calls(QStringLiteral("screenshare")).isEmpty());
    ASSERT_TRUE(session_->deskshareConnection());
    EXPECT_FALSE(session_->deskshareConnection()->isStreaming());
}

// The sharing link and the screen-share service are one instance each for the whole run: a
// second join in the same run still hears its link come up, starts with the new meeting's share,
// and answers each ping once.
TEST_F(ConnectFlowTest, AScreenSharedAtJoinAndOnePongPerPingAlsoAtTheSecondJoin) {
    startClient();
    ASSERT_TRUE(serve(QStringLiteral("screen_shared")));
    // Reads the whole log of the one server, so the number of answers expected equals the round: 1
    // after the first join, 2 after the second.
    const auto pongs = [&] {
        QStringList out;
        for (const auto& v : server_->requests()) {
            const QJsonObject e = v.toObject();
            if (e.value(QStringLiteral("name")) == QLatin1String("screenshare.screenShareClientPongMessage"))
                out << QString::fromUtf8(
                    QJsonDocument(e.value(QStringLiteral("args")).toArray()).toJson(QJsonDocument::Compact));
        }
        return out;
    };
    std::vector<bool> streaming;
    qv::ListenerId listener = 0;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        pages_.clear();
        streaming.clear();
        join();
        // In the second round the video chat is already on top, so a wait on the current page, as
        // in settle, would succeed before the new join has done anything. The push recorded in the
        // freshly cleared list is the sign to wait for.
        ASSERT_TRUE(waitFor([&] { return pages_.contains(QStringLiteral("push:videochat")); }, 15000));
        const auto link = session_->deskshareConnection();
        ASSERT_TRUE(link);
        // The link is the same object in both rounds, so adding the listener again would record
        // each change twice. In the first round the share may have started before the listener was
        // there, so the recorded changes are compared in the second round.
        if (round == 1) listener = link->isStreamingSignal().add([&](bool s) { streaming.push_back(s); });
        ASSERT_TRUE(waitFor([&] { return pongs().size() == round; }, 5000)) << pongs().size();
        waitFor([] { return false; }, 700);  // a second answer to the same ping would come now
        EXPECT_EQ(pongs().size(), round);
        EXPECT_TRUE(link->isStreaming());
        EXPECT_EQ(link->streamId(), QStringLiteral("scr-1"));
        EXPECT_EQ(link->streamWidth().value_or(0), 800);
        EXPECT_EQ(link->streamHeight().value_or(0), 600);
        EXPECT_EQ(calls(QStringLiteral("screenshare")).count(QStringLiteral("screenshare.setUserId")), round);
        // The second join started from nothing shared, then took the new meeting's share.
        if (round == 2) EXPECT_EQ(streaming, (std::vector<bool>{false, true}));
    }
    // The lambda refers to the local `streaming` and the link outlives this function, so the
    // listener has to go before the test returns.
    session_->deskshareConnection()->isStreamingSignal().remove(listener);
    for (const QString& p : pongs())
        EXPECT_TRUE(p.contains(QStringLiteral("[\"session\",\"s-1\"]")) && p.contains(QStringLiteral("mid-183f")))
            << p.toStdString();
}

TEST_F(ConnectFlowTest, AFailedJoinThenASuccessfulOneBringsTheMeetingUpOnce) {
    startClient();
    ASSERT_TRUE(serve(QStringLiteral("token_invalid_once")));
    join();
    ASSERT_TRUE(settle(QStringLiteral("login"), QStringLiteral("authTokenInvalid")));
    // The failed join's conference link is closed, not left open beside the next one.
    EXPECT_TRUE(waitFor([&] { return closedLinks(QStringLiteral("quorvia")) == 1; }, 5000));
    pages_.clear();
    join();
    ASSERT_TRUE(settle(QStringLiteral("videochat")));
    EXPECT_EQ(pages_, (QStringList{QStringLiteral("pop:none"), QStringLiteral("push:videochat")}));
    // The log still holds the failed join, so a count of 1 proves that it did not get as far as
    // the bring-up. The one closed link is the failed join's as well; 2 would mean that the second
    // join had lost its own.
    EXPECT_EQ(calls(QStringLiteral("quorvia")).count(QStringLiteral("participants.getParticipants")), 1);
    EXPECT_EQ(calls(QStringLiteral("video")).count(QStringLiteral("connect")), 1);
    EXPECT_EQ(closedLinks(QStringLiteral("quorvia")), 1);
    EXPECT_EQ(mic_.size(), 1u);
}

// Nothing of a join outlives the client that ran it, whether the join is in the meeting (the
// session owns the join's links) or still waiting (its command on the token check); and a join
// that the next one replaces lets go of its links. The client ends as the application root ends:
// its context goes, with no clean-up of its own before.
TEST_F(ConnectFlowTest, AJoinsObjectsGoWithTheClientOrWithTheNextJoin) {
    struct Row {
        const char* scenario;
        bool inMeeting;  // else waiting for the token check
        bool nextJoin;   // a second join replaces the first, else the client ends
    };
    const Row rows[] = {{"ok", true, false}, {"token_silent", false, false}, {"ok", true, true}};
    // The silent token check must still be waiting when the client ends.
    ConnectCommand::tokenTimeoutMs = 30000;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.scenario) + (row.nextJoin ? ", next join" : ", client ends"));
        startClient();
        ASSERT_TRUE(serve(QString::fromLatin1(row.scenario)));
        join();
        if (row.inMeeting) {
            ASSERT_TRUE(settle(QStringLiteral("videochat")));
        } else {
            // Once validateToken is in the server's log, the command has asked its question, and
            // with no answer coming it stays waiting.
            ASSERT_TRUE(waitFor(
                [&] { return calls(QStringLiteral("quorvia")).contains(QStringLiteral("validateToken")); }, 15000));
        }
        // Weak pointers watch the objects without keeping them alive; a shared pointer held here
        // would make the later expired() checks fail.
        std::weak_ptr<IUserSession> session = session_;
        std::weak_ptr<IQuorviaConnection> link = session_->mainConnection();
        std::weak_ptr<IVideoConnection> video = session_->videoConnection();
        ASSERT_FALSE(link.expired());
        // The waiting join has not got as far as a video link, so in that row there is none to
        // watch.
        EXPECT_EQ(video.expired(), !row.inMeeting);

        if (row.nextJoin) {
            join();
            // Up once the session holds the second join's links (the page stays the video chat).
            ASSERT_TRUE(waitFor(
                [&] {
                    // The comparison also works once the old link is gone: lock() then gives null,
                    // which differs from the new link. The two local pointers end with each poll,
                    // so they keep nothing alive between polls.
                    const auto nowLink = session_->mainConnection();
                    const auto nowVideo = session_->videoConnection();
                    return nowLink && nowLink != link.lock() && nowVideo && nowVideo != video.lock();
                },
                15000));
            EXPECT_TRUE(link.expired());
            EXPECT_TRUE(video.expired());
            EXPECT_FALSE(session.expired());
            endClient();
            continue;
        }
        // The fixture's own pointers have to go too, or the session would outlive its context.
        // ctx_.reset() then destroys the context on the spot, where endClient would have kept it
        // in ended_, and with it the objects under test.
        session_.reset();
        ui_.reset();
        main_.reset();
        ctx_.reset();
        EXPECT_TRUE(session.expired());
        EXPECT_TRUE(link.expired());
        EXPECT_TRUE(video.expired());
        endClient();
    }
}

TEST_F(ConnectFlowTest, ConnectOptionsDecideTheVoiceRecordAndTheSettingsPages) {
    struct Row {
        const char* name;
        QStringList sets;
        bool shareMic;
        bool listenOnly;
        QStringList pagesAfterVideoChat;
        // True in the two rows that open the audio settings page. Where phone.skipCheck lets the
        // join decide at once, the session's flag reads false afterwards although the option was
        // set.
        bool phoneAutoJoinAfter;
        bool cameraShared;
    };
    const QString audio = QStringLiteral("push:AudioSettings");
    const QString camera = QStringLiteral("push:CameraSettings");
    // "true" counts in different letter cases, but "yes" does not. With the audio check the join
    // does not wait for the user: it asks for a listen-only call and opens AudioSettings. With
    // both checks audio comes first, so CameraSettings ends on top.
    const std::vector<Row> rows = {
        {"nothing set", {}, false, true, {}, false, false},
        {"auto-join with the check", {QStringLiteral("phone.autoJoin=true")}, false, true, {audio}, true, false},
        {"auto-join, skip the check",
         {QStringLiteral("phone.autoJoin=True"), QStringLiteral("phone.skipCheck=TRUE")},
         true,
         false,
         {},
         false,
         false},
        {"auto-join, skip the check, listen only",
         {QStringLiteral("phone.autoJoin=true"), QStringLiteral("phone.skipCheck=true"),
          QStringLiteral("phone.forceListenOnly=TRUE")},
         false,
         true,
         {},
         false,
         false},
        {"'yes' is not true",
         {QStringLiteral("phone.autoJoin=yes"), QStringLiteral("phone.skipCheck=yes")},
         false,
         true,
         {},
         false,
         false},
        {"auto-start with the camera check",
         {QStringLiteral("video.autoStart=true")},
         false,
         true,
         {camera},
         false,
         false},
        {"auto-start, skip the camera check",
         {QStringLiteral("video.autoStart=true"), QStringLiteral("video.skipCamSettingsCheck=true")},
         false,
         true,
         {},
         false,
         true},
        {"both checks",
         {QStringLiteral("phone.autoJoin=true"), QStringLiteral("video.autoStart=true")},
         false,
         true,
         {audio, camera},
         true,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        pages_.clear();
        camera_.clear();
        startClient();
        ASSERT_TRUE(serve(QStringLiteral("ok"), row.sets));
        join();
        // mid(5) drops the five characters of "push:", so "push:CameraSettings" becomes
        // "CameraSettings", the name that currentPage reports.
        const QString top =
            row.pagesAfterVideoChat.isEmpty() ? QStringLiteral("videochat") : row.pagesAfterVideoChat.last().mid(5);
        ASSERT_TRUE(settle(top)) << pages_.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(
            pages_.join(QLatin1Char(' ')).toStdString(),
            (QStringList({QStringLiteral("pop:none"), QStringLiteral("push:videochat")}) + row.pagesAfterVideoChat)
                .join(QLatin1Char(' '))
                .toStdString());
        ASSERT_EQ(mic_.size(), 1u);
        EXPECT_EQ(mic_[0].shareMic, row.shareMic);
        EXPECT_EQ(mic_[0].listenOnly, row.listenOnly);
        EXPECT_EQ(session_->phoneAutoJoin(), row.phoneAutoJoinAfter);
        // The camera is shared at once, turned on, only when both options ask for it.
        ASSERT_EQ(camera_.size(), row.cameraShared ? 1 : 0);
        if (row.cameraShared) EXPECT_TRUE(camera_[0]);
        mic_.clear();
        endClient();
    }
}

TEST_F(ConnectFlowTest, OnAZeltoServerTheAudioDecisionWaitsForTheLockSettings) {
    startClient();
    // A non-empty guest member marks the server as Zelto; "false" keeps the user a member.
    ASSERT_TRUE(serve(QStringLiteral("ok"), {QStringLiteral("enter.guest=false"), QStringLiteral("phone.autoJoin=true"),
                                             QStringLiteral("video.autoStart=true")}));
    join();
    ASSERT_TRUE(settle(QStringLiteral("CameraSettings")));
    // The audio page is missing although phone.autoJoin is set: that decision is still open, while
    // the one on the camera was made at once.
    EXPECT_EQ(pages_, (QStringList{QStringLiteral("pop:none"), QStringLiteral("push:videochat"),
                                   QStringLiteral("push:CameraSettings")}));
    EXPECT_FALSE(session_->lockSettings()->loaded());
    // Stands in for the server's announcement. The page is checked right afterwards without
    // running the event loop, so the decision has to be made inside this call.
    session_->dispatchLockSettings();
    EXPECT_EQ(ui_->currentPage(), QStringLiteral("AudioSettings"));
    // Decided once: a later lock announcement pushes nothing more.
    pages_.clear();
    session_->dispatchLockSettings();
    EXPECT_TRUE(pages_.isEmpty());
}

TEST_F(ConnectFlowTest, RecentRoomsKeepFiveOldestFirstWithTheInvitationAddress) {
    const QString invite = QStringLiteral("https://127.0.0.1/invite/weekly");
    // The time is 1000 seconds after the start of 1970, far older than the run, so a room written
    // by the join can be told by its timestamp. Without a url the key is left out, not stored as
    // an empty text.
    auto room = [](const QString& name, const QVariant& url) {
        QVariantMap m{{QStringLiteral("name"), name},
                      {QStringLiteral("timestamp"), QDateTime::fromSecsSinceEpoch(1000)}};
        if (url.isValid()) m.insert(QStringLiteral("url"), url);
        return QVariant(m);
    };
    auto names = [](const QVariant& v) {
        QStringList out;
        for (const auto& r : v.toList()) out << r.toMap().value(QStringLiteral("name")).toString();
        return out;
    };
    struct Row {
        const char* name;
        QVariant stored;
        QStringList sets;
        QStringList names;   // the stored names afterwards, oldest first
        bool lastHasInvite;  // the last room carries the invitation address
    };
    const QVariantList five{room(QStringLiteral("a"), {}), room(QStringLiteral("b"), {}), room(QStringLiteral("c"), {}),
                            room(QStringLiteral("d"), {}), room(QStringLiteral("e"), {})};
    // A room is identified by its name and address together. A match moves to the end instead of
    // being added again, and a list that grows too long loses its front: a to e and the new room
    // make six, so a goes. Setting enter.metadata or enter.confname to nothing takes the address
    // or the name away from the meeting.
    const std::vector<Row> rows = {
        {"nothing stored", {}, {}, {QStringLiteral("Weekly sync")}, true},
        {"not a list", QVariant(QStringLiteral("junk")), {}, {QStringLiteral("Weekly sync")}, true},
        {"five stored: the oldest goes",
         five,
         {},
         {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"),
          QStringLiteral("Weekly sync")},
         true},
        {"already stored: moves to the end",
         QVariantList{room(QStringLiteral("Weekly sync"), invite), room(QStringLiteral("a"), {})},
         {},
         {QStringLiteral("a"), QStringLiteral("Weekly sync")},
         true},
        {"same name, other address: a new room",
         QVariantList{room(QStringLiteral("Weekly sync"), QStringLiteral("https://elsewhere/"))},
         {},
         {QStringLiteral("Weekly sync"), QStringLiteral("Weekly sync")},
         true},
        {"no invitation address matches only a room without one",
         QVariantList{room(QStringLiteral("Weekly sync"), {}), room(QStringLiteral("Weekly sync"), invite)},
         {QStringLiteral("enter.metadata=")},
         {QStringLiteral("Weekly sync"), QStringLiteral("Weekly sync")},
         false},
        {"no name: nothing stored",
         QVariantList{room(QStringLiteral("a"), {})},
         {QStringLiteral("enter.confname=")},
         {QStringLiteral("a")},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir store;
        // Replaces the directory set in SetUp, so that no row finds the rooms of an earlier one.
        // It has to come before startClient builds the client.
        qputenv("QV_SAVE_DATA_DIR", store.path().toLocal8Bit());
        startClient();
        auto save = ctx_->injector().get<ISaveData>();
        if (row.stored.isValid()) save->save(ISaveData::ROOMS, row.stored);
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        ASSERT_TRUE(serve(QStringLiteral("ok"), row.sets));
        join();
        ASSERT_TRUE(settle(QStringLiteral("videochat")));
        const QVariant after = save->read(ISaveData::ROOMS);
        EXPECT_EQ(names(after.isValid() ? after : row.stored), row.names);
        const QVariantMap last = after.toList().value(after.toList().size() - 1).toMap();
        // In the row without an invitation address the names read the same before and after. The
        // missing url on the last room is what shows that the right one of the two moved to the
        // end.
        EXPECT_EQ(last.value(QStringLiteral("url")).toString(), row.lastHasInvite ? invite : QString());
        if (row.names != names(row.stored)) {
            EXPECT_GE(last.value(QStringLiteral("timestamp")).toDateTime(), before);
        }
        endClient();
    }
}

TEST_F(ConnectFlowTest, TheDemoMeetingIsInTheModelAndFollowsTheServer) {
    startClient();
    ASSERT_TRUE(serve(
        QStringLiteral("ok"), {},
        {QStringLiteral("--demo"), QStringLiteral("--tick"), QStringLiteral("0.3"), QStringLiteral("--watch-stdin")}));
    join();
    ASSERT_TRUE(settle(QStringLiteral("videochat")));
    auto list = session_->userList();
    for (const char* id : {"u-local", "u-marta", "u-paulo", "u-joao", "u-li"})
        EXPECT_TRUE(list->hasUser(QString::fromLatin1(id))) << id;
    EXPECT_TRUE(list->me()->me());
    auto chat = ctx_->injector().get<IChatMessagesSession>();
    auto chatHas = [&](const QString& text) {
        for (const auto& m : chat->publicChat().messages())
            if (m.senderText == text) return true;
        return false;
    };
    EXPECT_TRUE(waitFor([&] { return chatHas(QStringLiteral("Good morning, everyone.")); }, 5000));
    auto presentations = session_->presentationList();
    ASSERT_TRUE(waitFor([&] { return presentations->currentPresentation() != nullptr; }, 5000));
    EXPECT_EQ(presentations->currentPresentation()->id(), QStringLiteral("quarterly-review"));
    const int firstSlide = presentations->currentPresentation()->currentSlideNum();
    // The meeting goes on: a viewer joins, a message arrives, the presenter turns the slide, the
    // viewer leaves again.
    EXPECT_TRUE(waitFor([&] { return list->hasUser(QStringLiteral("u-sara")); }, 10000));
    EXPECT_TRUE(waitFor([&] { return chatHas(QStringLiteral("Can you share the figures for March?")); }, 10000));
    EXPECT_TRUE(waitFor([&] { return presentations->currentPresentation()->currentSlideNum() != firstSlide; }, 10000));
    EXPECT_GE(presentations->currentPresentation()->currentSlideNum(), 0);
    EXPECT_LT(presentations->currentPresentation()->currentSlideNum(), 4);
    EXPECT_TRUE(waitFor([&] { return !list->hasUser(QStringLiteral("u-sara")); }, 10000));
    EXPECT_TRUE(list->hasUser(QStringLiteral("u-marta")));
}

TEST_F(ConnectFlowTest, TheVoiceLinkPlacesTheCallOnceItIsUp) {
    startClient();
    ASSERT_TRUE(serve(QStringLiteral("ok")));
    join();
    ASSERT_TRUE(settle(QStringLiteral("videochat")));
    auto voice = session_->voiceConnection();
    ASSERT_TRUE(voice);
    // No port is given, so RTMP's default of 1935 applies, the one that serve passes to the
    // server.
    EXPECT_EQ(voice->uri(), QStringLiteral("rtmp://127.0.0.1/sip"));
    // The join itself asks for a listen-only call: the link comes up, the call follows, and the
    // server's join starts the call's streams, the conference audio only.
    ASSERT_TRUE(waitFor([&] { return session_->voiceStreamManager() != nullptr; }, 10000));
    EXPECT_TRUE(voice->callActive());
    EXPECT_TRUE(session_->userList()->me()->listenOnly());
    const QJsonArray args = connectArgs(QStringLiteral("sip"));
    ASSERT_GE(args.size(), 4);
    EXPECT_EQ(args[0].toString(), QStringLiteral("conf-183f"));
    EXPECT_EQ(args[1].toString(), QStringLiteral("int-9_1"));
    // Made of the second argument, a fixed separator and the user's name with its space
    // percent-encoded: "Ana Lima" becomes Ana%20Lima.
    EXPECT_EQ(args[2].toString(), QStringLiteral("int-9_1-qvaID-Ana%20Lima"));
    EXPECT_EQ(args[3].toString(), QStringLiteral("71234"));
    // The stream manager can exist before its play request is in the server's log, so this needs a
    // wait of its own.
    ASSERT_TRUE(waitFor([&] { return calls(QStringLiteral("sip")).contains(QStringLiteral("play")); }, 5000));
    EXPECT_EQ(calls(QStringLiteral("sip")).mid(0, 2),
              (QStringList{QStringLiteral("connect"), QStringLiteral("voiceconf.call")}));
    EXPECT_FALSE(calls(QStringLiteral("sip")).contains(QStringLiteral("publish")));
    // Closing at the user's command hangs up, ends the streams and reports no dropped link.
    voice->disconnect(true);
    // Checked without running the event loop: the streams have to end inside disconnect.
    EXPECT_FALSE(session_->voiceStreamManager());
    // Gives the hangup time to reach the log, and a wrongly reported drop time to put the
    // Disconnect page on top.
    waitFor([] { return false; }, 500);
    EXPECT_TRUE(calls(QStringLiteral("sip")).contains(QStringLiteral("voiceconf.hangup")));
    EXPECT_EQ(ui_->currentPage(), QStringLiteral("videochat"));
}
