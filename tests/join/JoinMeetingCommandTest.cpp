// JoinMeetingSignal through the dependency-injection context to the real LoginService and the
// fake meeting server (ports 443 and 80, in the test's private network namespace).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FetchSettings.h"
#include "command/ConnectSignal.h"
#include "command/JoinMeetingCommand.h"
#include "command/JoinMeetingSignal.h"
#include "core/VideoProfileManager.h"
#include "core/services/LoginService.h"
#include "model/ConferenceParameters.h"
#include "model/Config.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "qv/di/Context.h"
#include "support/FakeMeetingServer.h"
#include "support/PrivateNetwork.h"
#include "support/Wait.h"

namespace {

// It names no port, so the server must listen on the default 443. As an https link it is not tried
// again over http.
const QString kLink = QStringLiteral("https://127.0.0.1/quorvia/api/join?meetingID=m1&checksum=c0ffee");

// The smallest wiring a join needs. The session objects are shared, so the test reads the same
// ones the command fills, while each command gets a LoginService of its own. ConnectSignal has no
// command here: the test's listener receives the address and nothing really connects.
struct JoinWiring {
    void configure(qv::di::Injector& in, qv::di::CommandMap& c) {
        in.mapShared<IUserSession, UserSession>();
        in.mapShared<IUserUISession, UserUISession>();
        in.mapShared<IConferenceParameters, ConferenceParameters>();
        in.mapPerInjection<ILoginService, LoginService>();
        in.mapShared<ConnectSignal>();
        c.map<JoinMeetingSignal, JoinMeetingCommand>();
    }
};

// Runs a join from the dispatched signal to its outcome and records what the listeners see. SetUp
// attaches them before a test can dispatch, so an outcome that comes within the dispatch is caught
// as well.
class JoinMeetingCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp, so the pointers below stay null; the test body does not run
        // either.
        if (!inPrivateNetwork()) GTEST_SKIP() << "needs a private network namespace (root) for ports 443 and 80";
        ctx_.install<JoinWiring>();
        ctx_.start();
        auto& in = ctx_.injector();
        session_ = in.get<IUserSession>();
        ui_ = in.get<IUserUISession>();
        params_ = in.get<IConferenceParameters>();
        // The loading flag is read at the moment of the signal, since a later read could not tell
        // whether it changed before or after.
        in.get<ConnectSignal>()->add([this](const QString& uri) {
            connects_ << uri;
            loadingAtConnect_ = ui_->loading();
        });
        ui_->unsuccessJoined().add([this](const QString& reason) {
            failures_ << reason;
            loadingAtFailure_ = ui_->loading();
        });
        ui_->loadingSignal().add([this](bool v) { loadingValues_ << v; });
        // Puts a user in both lists so that a test can see the join empty them.
        for (auto list : {session_->userList(), session_->guestList()}) {
            auto u = std::make_shared<User>();
            u->setUserID(QStringLiteral("earlier-user"));
            list->addUser(u);
        }
    }
    // Returns false after reporting the failure, so callers wrap it in ASSERT_TRUE to stop there.
    // Each test calls it at most once.
    bool serve(const QString& scenario) {
        // The options take the http port first, then the https port.
        server_ = std::make_unique<FakeMeetingServer>(FakeMeetingServer::Options{
            scenario, QStringLiteral("80"), QStringLiteral("443"), tls_.filePath(QStringLiteral("tls"))});
        if (!server_->started()) {
            ADD_FAILURE() << server_->error().toStdString();
            return false;
        }
        // The CA file is known only once the server has started, so trust comes last. Without it
        // the https requests would fail on the certificate.
        trust_ = std::make_unique<TrustTestCa>(server_->caFile());
        return true;
    }
    void join(const QString& link) { ctx_.injector().get<JoinMeetingSignal>()->dispatch(link); }
    // True on either outcome, so a failed join ends the wait at once instead of using up the
    // time-out.
    bool ended() const { return !connects_.isEmpty() || !failures_.isEmpty(); }

    QTemporaryDir tls_;
    qv::di::Context ctx_;
    std::shared_ptr<IUserSession> session_;
    std::shared_ptr<IUserUISession> ui_;
    std::shared_ptr<IConferenceParameters> params_;
    std::unique_ptr<FakeMeetingServer> server_;
    std::unique_ptr<TrustTestCa> trust_;
    QStringList connects_;
    QStringList failures_;
    QList<bool> loadingValues_;
    // Both flags start at the opposite of what the tests expect, so a listener that never ran
    // cannot pass for a right value.
    bool loadingAtConnect_ = false;
    bool loadingAtFailure_ = true;
};

}  // namespace

TEST_F(JoinMeetingCommandTest, ASuccessfulJoinFillsTheSessionAndConnects) {
    ASSERT_TRUE(serve(QStringLiteral("ok")));
    join(kLink);
    // Nothing has run the event loop yet: the flag and the emptied lists are the work of the
    // dispatch itself, before any reply.
    EXPECT_TRUE(ui_->loading());
    EXPECT_FALSE(session_->userList()->hasUser(QStringLiteral("earlier-user")));
    EXPECT_FALSE(session_->guestList()->hasUser(QStringLiteral("earlier-user")));
    ASSERT_TRUE(waitFor([&] { return ended(); }, 20000));
    EXPECT_TRUE(failures_.isEmpty()) << failures_.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(connects_, QStringList{QStringLiteral("rtmp://127.0.0.1/quorvia")});
    // The connect flow clears the flag, not the join.
    EXPECT_TRUE(loadingAtConnect_);
    EXPECT_TRUE(ui_->loading());
    // A single true shows that the flag was not switched off and on again on the way.
    EXPECT_EQ(loadingValues_, QList<bool>{true});
    ASSERT_TRUE(session_->config());
    EXPECT_EQ(session_->config()->application().host, QStringLiteral("https://127.0.0.1:443/quorvia/api/enter"));
    ASSERT_TRUE(session_->videoProfileManager());
    EXPECT_EQ(session_->videoProfileManager()->defaultVideoProfile()->id(), QStringLiteral("low"));
    // The version and the three parameters come with the reply of the last step, enter; the test
    // of a failed enter finds the version and the meeting name still empty.
    EXPECT_EQ(session_->version(), QStringLiteral("2.0"));
    EXPECT_EQ(params_->meetingName(), QStringLiteral("Weekly sync"));
    EXPECT_EQ(params_->room(), QStringLiteral("room-183f"));
    EXPECT_EQ(params_->authToken(), QStringLiteral("auth-55c1"));
}

// The steps before enter succeed, so the configuration and the profiles are already in the session
// when the join fails, and they stay there.
TEST_F(JoinMeetingCommandTest, AFailedEnterKeepsWhatArrivedAndReportsTheReason) {
    ASSERT_TRUE(serve(QStringLiteral("enter_failed")));
    join(kLink);
    ASSERT_TRUE(waitFor([&] { return ended(); }, 20000));
    EXPECT_EQ(failures_, QStringList{QStringLiteral("genericError")});
    EXPECT_TRUE(connects_.isEmpty());
    // The flag is cleared before the failure is announced, so a listener of the failure already
    // sees loading as over.
    EXPECT_FALSE(loadingAtFailure_);
    EXPECT_EQ(loadingValues_, (QList<bool>{true, false}));
    ASSERT_TRUE(session_->config());
    EXPECT_EQ(session_->config()->application().uri, QStringLiteral("rtmp://127.0.0.1/quorvia"));
    ASSERT_TRUE(session_->videoProfileManager());
    EXPECT_EQ(session_->videoProfileManager()->profiles().size(), 2);
    EXPECT_EQ(session_->version(), QString());
    EXPECT_EQ(params_->meetingName(), QString());
}

// Needs no server: the link is refused before a request is made, and the checks follow the
// dispatch without a wait. The user lists are emptied even so.
TEST_F(JoinMeetingCommandTest, AnEmptyLinkFailsWithinTheDispatch) {
    join(QString());
    EXPECT_EQ(failures_, QStringList{QStringLiteral("emptyJoinUrl")});
    EXPECT_EQ(loadingValues_, (QList<bool>{true, false}));
    EXPECT_FALSE(ui_->loading());
    EXPECT_FALSE(session_->userList()->hasUser(QStringLiteral("earlier-user")));
    // Let the finished command go.
    waitFor([] { return false; }, 50);
}

TEST_F(JoinMeetingCommandTest, TwoJoinsRunSideBySideEachWithItsOwnService) {
    ASSERT_TRUE(serve(QStringLiteral("ok")));
    join(kLink);
    join(QStringLiteral("http://127.0.0.1/quorvia/api/join?meetingID=m2"));
    // Counts outcomes instead of calling ended(), which would already hold after the first of the
    // two joins.
    ASSERT_TRUE(waitFor([&] { return connects_.size() + failures_.size() == 2; }, 30000));
    EXPECT_EQ(connects_.size(), 2);
    // Six requests for each join, 2 x 6 = 12. The http link is tried over https first and succeeds
    // there, so it adds no seventh request.
    EXPECT_EQ(server_->requests().size(), 12);
}
