// The real LoginService against the fake meeting server on the default ports 443 and 80, inside
// the test's private network namespace.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonObject>
#include <QTemporaryDir>

#include "FetchSettings.h"
#include "core/VideoProfileManager.h"
#include "core/services/LoginService.h"
#include "model/Config.h"
#include "support/FakeMeetingServer.h"
#include "support/PrivateNetwork.h"
#include "support/Wait.h"

namespace {

// The session token expected in the query of the configuration and enter requests.
const QString kToken = QStringLiteral("tok-4f2a9e");
// Name and value together, because the server's log gives the whole cookie text and the test
// compares it as one string.
const QString kCookie = QStringLiteral("QVSESSION=c00k1e-77");
// An http link is tried over https first and over http only if that join step fails, so one run
// can touch both ports.
const QString kLink = QStringLiteral("http://127.0.0.1/quorvia/api/join?meetingID=m1&fullName=Ana&checksum=c0ffee");
const QString kHttpsLink =
    QStringLiteral("https://127.0.0.1/quorvia/api/join?meetingID=m1&fullName=Ana&checksum=c0ffee");

// What one join left behind. The two times are taken just before the load and just after the
// outcome, and so enclose any clock value the service sends meanwhile.
struct JoinRun {
    bool done = false;
    bool success = false;
    QString reason;
    QJsonObject response;
    QString version;
    QStringList events;  // "config", "profiles", "joined", "failed", in order
    std::shared_ptr<Config> config;
    std::shared_ptr<VideoProfileManager> profiles;
    bool doneInsideLoad = false;
    qint64 startedMs = 0;
    qint64 endedMs = 0;
};

// Runs one join to its end and returns the record. The listeners write to run by reference;
// service is declared after it and is therefore released first.
JoinRun runJoin(const QString& link, int waitMs = 20000) {
    JoinRun run;
    auto service = std::make_shared<LoginService>();
    service->successGetConfigSignal().add([&](const std::shared_ptr<Config>& c) {
        run.events << QStringLiteral("config");
        run.config = c;
    });
    service->successGetProfilesSignal().add([&](const std::shared_ptr<VideoProfileManager>& p) {
        run.events << QStringLiteral("profiles");
        run.profiles = p;
    });
    service->successJoinedSignal().add([&](const QJsonObject& response, const QString& version) {
        run.events << QStringLiteral("joined");
        run.done = run.success = true;
        run.response = response;
        run.version = version;
    });
    service->unsuccessJoinedSignal().add([&](const QString& reason) {
        run.events << QStringLiteral("failed");
        run.done = true;
        run.reason = reason;
    });
    // The listeners are attached before this point because a bad link is reported from within
    // load(), and a later listener would miss it.
    run.startedMs = QDateTime::currentMSecsSinceEpoch();
    service->load(link);
    // No event loop has run since load() was called, so a finished run here means the outcome came
    // synchronously.
    run.doneInsideLoad = run.done;
    // The result of the wait is not used: after a time-out, done is simply still false, and the
    // caller has to check it.
    waitFor([&] { return run.done; }, waitMs);
    // Taken before the extra wait below, which would otherwise add its 100 ms to the measured
    // time.
    run.endedMs = QDateTime::currentMSecsSinceEpoch();
    // Nothing may follow the outcome.
    waitFor([] { return false; }, 100);
    return run;
}

// A missing manager gives an empty list, so a comparison fails with a readable message instead of
// a crash.
QStringList profileIds(const std::shared_ptr<VideoProfileManager>& m) {
    QStringList ids;
    if (!m) return ids;
    for (const auto& p : m->profiles()) ids << p->id();
    return ids;
}

// "scheme path" of each request, the join link's query left out.
QStringList requestLine(const QJsonArray& log) {
    QStringList out;
    for (const auto& e : log) {
        const QJsonObject o = e.toObject();
        out << o[QStringLiteral("scheme")].toString() + QLatin1Char(' ') + o[QStringLiteral("path")].toString();
    }
    return out;
}

// The first request to that path, or an empty object when there was none; callers use isEmpty() to
// skip the checks of a step that was not reached.
QJsonObject requestTo(const QJsonArray& log, const QString& path) {
    for (const auto& e : log)
        if (e.toObject()[QStringLiteral("path")].toString() == path) return e.toObject();
    return {};
}

// The paths of the join sequence, in the order in which a full join asks for them.
const QString kJoin = QStringLiteral("/quorvia/api/join");
const QString kLanding = QStringLiteral("/client/Main.html");
const QString kApi = QStringLiteral("/quorvia/api");
const QString kConfig = QStringLiteral("/quorvia/api/configXML");
const QString kProfiles = QStringLiteral("/client/conf/profiles.xml");
const QString kEnter = QStringLiteral("/quorvia/api/enter");

// Writes expected requests in the form that requestLine gives: over "https" with kJoin becomes
// "https /quorvia/api/join".
QStringList over(const QString& scheme, const QStringList& paths) {
    QStringList out;
    for (const auto& p : paths) out << scheme + QLatin1Char(' ') + p;
    return out;
}

// The six requests of a join that goes through over https. It is built when the program starts,
// from the strings above, so it must stay below them in the file.
const QStringList kFullSequence = over(QStringLiteral("https"), {kJoin, kLanding, kApi, kConfig, kProfiles, kEnter});

// Gives each test a fake server and, unless the test declines, trust in its CA. The certificate
// folder is shared by the suite, so the certificates are made once and not for each of the many
// servers started here.
class LoginServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tls_ = new QTemporaryDir; }
    static void TearDownTestSuite() {
        delete tls_;
        tls_ = nullptr;
    }
    void SetUp() override {
        if (!inPrivateNetwork()) GTEST_SKIP() << "needs a private network namespace (root) for ports 443 and 80";
    }
    // Starts the fake server on 443 and 80 (or "off") and trusts its CA unless told not to.
    bool serve(const QString& scenario, const QString& https = QStringLiteral("443"),
               const QString& http = QStringLiteral("80"), bool trust = true) {
        // The old server and the old trust must go first. A plain assignment would build the new
        // server while the old one still exists, and the old trust object, destroyed after the new
        // one was made, would clear the CA list that the new one had just set.
        server_.reset();
        trust_.reset();
        // serve() takes the https port before the http port, but the options want http first, so
        // the two change places here.
        server_ = std::make_unique<FakeMeetingServer>(
            FakeMeetingServer::Options{scenario, http, https, tls_->filePath(QStringLiteral("tls"))});
        if (!server_->started()) {
            ADD_FAILURE() << server_->error().toStdString();
            return false;
        }
        // With trust switched off, or with no CA file, the fetchers keep the empty extra list that
        // the reset above left.
        if (trust && !server_->caFile().isEmpty()) trust_ = std::make_unique<TrustTestCa>(server_->caFile());
        return true;
    }
    QJsonArray log() const { return server_->requests(); }

    static QTemporaryDir* tls_;
    std::unique_ptr<FakeMeetingServer> server_;
    std::unique_ptr<TrustTestCa> trust_;
};
QTemporaryDir* LoginServiceTest::tls_ = nullptr;

// Which set of profiles the service announces. Document is the answer to the profiles request,
// Module is used when that request gives a 404 or something that is not XML, and Fallback is used
// in the scenario without a video module. None means that the join failed before it had any
// profiles.
enum class Profiles { None, Document, Module, Fallback };

// One scenario and what it must lead to. A null link stands for kLink; a null reason accepts any
// text that is not empty, while any other reason must match exactly.
struct Row {
    const char* scenario;
    const char* link;
    bool success;
    const char* reason;    // when it fails
    QStringList requests;  // "scheme path", in order
    Profiles profiles;
    bool tokenSent;  // to the configuration document and the enter call
};

}  // namespace

TEST_F(LoginServiceTest, EveryScenarioEndsAsTheJoinSequenceRequires) {
    const QString link = kLink;
    const QStringList httpsJoin = over(QStringLiteral("https"), {kJoin});
    // The order matters: the encrypted attempt comes first, and the http one only after it has
    // failed.
    const QStringList bothJoins = {QStringLiteral("https ") + kJoin, QStringLiteral("http ") + kJoin};
    // For joins that fail at the configuration document: neither the profiles nor the enter call
    // may be requested after that.
    const QStringList upToConfig = over(QStringLiteral("https"), {kJoin, kLanding, kApi, kConfig});
    const QStringList upToEnter = kFullSequence;
    const Row rows[] = {
        {"ok", nullptr, true, "", kFullSequence, Profiles::Document, true},
        {"join_errors_empty", nullptr, true, "", kFullSequence, Profiles::Document, true},
        // The join reply is XML: no redirect, so no token in the final address.
        {"join_xml_success", nullptr, true, "",
         over(QStringLiteral("https"), {kJoin, kApi, kConfig, kProfiles, kEnter}), Profiles::Document, false},
        {"no_token", nullptr, true, "", kFullSequence, Profiles::Document, false},
        {"empty_token", nullptr, true, "", kFullSequence, Profiles::Document, false},
        {"profiles_status404", nullptr, true, "", kFullSequence, Profiles::Module, true},
        {"profiles_not_xml", nullptr, true, "", kFullSequence, Profiles::Module, true},
        {"no_video_module", nullptr, true, "", kFullSequence, Profiles::Fallback, true},
        // Join step failures: the http link is tried over http too; its reason counts.
        {"join_failed_key", nullptr, false, "checksumError", bothJoins, Profiles::None, false},
        {"join_failed_key", "https://127.0.0.1/quorvia/api/join?meetingID=m1", false, "checksumError", httpsJoin,
         Profiles::None, false},
        {"join_failed_nokey", nullptr, false, "", bothJoins, Profiles::None, false},
        {"join_odd_code", nullptr, false, "genericError", bothJoins, Profiles::None, false},
        {"join_status500", nullptr, false, "genericError", bothJoins, Profiles::None, false},
        {"join_errors", nullptr, false, "", over(QStringLiteral("https"), {kJoin, kLanding}), Profiles::None, false},
        {"api_failed", nullptr, false, "FAILED", over(QStringLiteral("https"), {kJoin, kLanding, kApi}), Profiles::None,
         false},
        {"api_status404", nullptr, false, "INVALID_RETURN_CODE", over(QStringLiteral("https"), {kJoin, kLanding, kApi}),
         Profiles::None, false},
        {"api_not_xml", nullptr, false, "genericError", over(QStringLiteral("https"), {kJoin, kLanding, kApi}),
         Profiles::None, false},
        {"config_not_xml", nullptr, false, "genericError", upToConfig, Profiles::None, true},
        {"config_bad_host", nullptr, false, "invalidURL", upToConfig, Profiles::None, true},
        {"enter_failed", nullptr, false, "genericError", upToEnter, Profiles::Document, true},
        {"enter_not_json", nullptr, false, "genericError", upToEnter, Profiles::Document, true},
        {"enter_no_response", nullptr, false, "genericError", upToEnter, Profiles::Document, true},
        // Each step has its cap: a body past it fails the step with the fetcher's text; a
        // configuration document larger than the enter reply's cap is still taken.
        {"api_endless", nullptr, false, "The reply is larger than 4194304 bytes",
         over(QStringLiteral("https"), {kJoin, kLanding, kApi}), Profiles::None, false},
        {"config_endless", nullptr, false, "The reply is larger than 4194304 bytes", upToConfig, Profiles::None, true},
        {"config_padded", nullptr, true, "", kFullSequence, Profiles::Document, true},
        {"enter_padded", nullptr, false, "The reply is larger than 1048576 bytes", upToEnter, Profiles::Document, true},
        {"api_bad_gzip", nullptr, false, nullptr, over(QStringLiteral("https"), {kJoin, kLanding, kApi}),
         Profiles::None, false},
        // The port of the link is used by neither attempt.
        {"ok", "x://127.0.0.1:81/quorvia/api/join?q=1", true, "", kFullSequence, Profiles::Document, true},
        {"join_failed_key", "x://127.0.0.1:81/quorvia/api/join?q=1", false, "checksumError", bothJoins, Profiles::None,
         false},
        // However the scheme is written, an https link stays encrypted.
        {"join_failed_key", "HTTPS://127.0.0.1/quorvia/api/join?q=1", false, "checksumError", httpsJoin, Profiles::None,
         false},
    };
    // Each row gets a fresh server, so the log read below holds the requests of this row alone.
    for (const auto& row : rows) {
        const QString rowLink = row.link ? QString::fromUtf8(row.link) : link;
        SCOPED_TRACE(std::string(row.scenario) + " " + rowLink.toStdString());
        // The failure has been recorded by serve(). The test ends here, as the remaining rows
        // would need the same ports.
        if (!serve(QString::fromUtf8(row.scenario))) return;
        const JoinRun run = runJoin(rowLink);
        // An assertion, not an expectation: without an outcome the checks below would compare half
        // a run.
        ASSERT_TRUE(run.done) << "the join never ended";
        // All these links are valid, so the outcome depends on a reply and can come only from the
        // event loop.
        EXPECT_FALSE(run.doneInsideLoad);
        EXPECT_EQ(run.success, row.success) << run.reason.toStdString();
        if (!row.success) {
            // No reason given: the HTTP client's own text, whatever it says.
            if (row.reason)
                EXPECT_EQ(run.reason, QString::fromUtf8(row.reason));
            else
                EXPECT_FALSE(run.reason.isEmpty());
        }
        const QJsonArray requests = log();
        // Compares the whole sequence, so a repeated, skipped or additional request fails the row
        // just as a wrong order does.
        EXPECT_EQ(requestLine(requests), row.requests);

        // What was announced before the outcome, in order.
        QStringList expectedEvents;
        const QString scenario = QString::fromUtf8(row.scenario);
        // The configuration is announced once it has been read, even if the join then fails on it.
        // For config_bad_host the events are "config", "failed"; for config_not_xml and
        // config_endless there is nothing to announce, so "failed" stands alone.
        const bool configArrived = row.requests.contains(QStringLiteral("https ") + kConfig) &&
                                   scenario != QLatin1String("config_not_xml") &&
                                   scenario != QLatin1String("config_endless");
        if (configArrived) expectedEvents << QStringLiteral("config");
        if (row.profiles != Profiles::None) expectedEvents << QStringLiteral("profiles");
        expectedEvents << (row.success ? QStringLiteral("joined") : QStringLiteral("failed"));
        // For enter_failed this is "config", "profiles", "failed". The outcome must be last and
        // come once, and runJoin has waited a little longer to catch a late second one.
        EXPECT_EQ(run.events, expectedEvents);

        switch (row.profiles) {
        case Profiles::Document:
            EXPECT_EQ(profileIds(run.profiles), (QStringList{QStringLiteral("low"), QStringLiteral("high")}));
            break;
        case Profiles::Module:
            EXPECT_EQ(profileIds(run.profiles), (QStringList{QStringLiteral("320x240"), QStringLiteral("640x480")}));
            break;
        case Profiles::Fallback: EXPECT_EQ(profileIds(run.profiles), QStringList{QStringLiteral("160x120")}); break;
        // The pointer is still null because the signal was not sent; an empty manager would not
        // pass.
        case Profiles::None: EXPECT_FALSE(run.profiles); break;
        }
        if (row.success) {
            EXPECT_EQ(run.version, QStringLiteral("2.0"));
            EXPECT_EQ(run.response[QStringLiteral("confname")].toString(), QStringLiteral("Weekly sync"));
            EXPECT_EQ(run.response[QStringLiteral("authToken")].toString(), QStringLiteral("auth-55c1"));
            ASSERT_TRUE(run.config);
            EXPECT_EQ(run.config->application().uri, QStringLiteral("rtmp://127.0.0.1/quorvia"));
        }

        // Every request after the first carries the join's cookie and the same user agent;
        // later steps run on the join link's request object.
        if (row.requests.size() > 1 && row.requests[1] != QStringLiteral("http ") + kJoin) {
            // Rows whose second request is the http join are left out here, since that attempt
            // starts anew and carries no cookie. The first request sets the user agent that the
            // others must repeat.
            const QString agent = requests[0].toObject()[QStringLiteral("user_agent")].toString();
            // Starts at 1 because the first request is the join itself, which has no cookie to
            // send yet.
            for (qsizetype i = 1; i < requests.size(); ++i) {
                const QJsonObject r = requests[i].toObject();
                EXPECT_EQ(r[QStringLiteral("cookies")].toString(), kCookie) << i;
                EXPECT_EQ(r[QStringLiteral("user_agent")].toString(), agent) << i;
            }
        }
        for (const auto& e : requests)
            if (e.toObject()[QStringLiteral("path")].toString() == kJoin) {
                // Holds for both attempts of a link: the http one must not take over a cookie from
                // the https one.
                EXPECT_TRUE(e.toObject()[QStringLiteral("cookies")].isNull());
                // The port follows from the scheme of the attempt, not from the link. The row with
                // port 81 shows it: its requests arrive on 443 and 80.
                EXPECT_EQ(e.toObject()[QStringLiteral("port")].toInt(),
                          e.toObject()[QStringLiteral("scheme")].toString() == QLatin1String("https") ? 443 : 80);
            }

        // The time value and the token.
        const QJsonObject config = requestTo(requests, kConfig);
        // Joins that end earlier have no such request, and their rows skip these checks.
        if (!config.isEmpty()) {
            const QString query = config[QStringLiteral("query")].toString();
            const QStringList parts = query.split(QLatin1Char('&'));
            // Must hold before the first two characters are cut off below, hence the assertion.
            ASSERT_TRUE(parts[0].startsWith(QStringLiteral("a="))) << query.toStdString();
            bool number = false;
            const qint64 a = parts[0].mid(2).toLongLong(&number);
            EXPECT_TRUE(number);
            // The value is the time of the request in milliseconds. Client and test read the same
            // clock, so it has to lie between the two times of the run.
            EXPECT_GE(a, run.startedMs);
            EXPECT_LE(a, run.endedMs);
            // With a token the query splits into two parts at the "&": the time value and the
            // session token. Without one, the time value is the whole query and no empty parameter
            // may be left over.
            EXPECT_EQ(parts.size(), row.tokenSent ? 2 : 1) << query.toStdString();
            if (row.tokenSent) {
                // value(1) gives an empty string when the part is missing, and the failed count
                // above does not stop the test, so plain indexing would be out of range here.
                EXPECT_EQ(parts.value(1), QStringLiteral("sessionToken=") + kToken);
            }
        }
        // The profiles request carries the time value but not the token, even in rows where the
        // configuration and enter requests do.
        const QJsonObject profiles = requestTo(requests, kProfiles);
        if (!profiles.isEmpty()) {
            const QString query = profiles[QStringLiteral("query")].toString();
            EXPECT_TRUE(query.startsWith(QStringLiteral("a="))) << query.toStdString();
            EXPECT_FALSE(query.contains(QStringLiteral("sessionToken")));
        }
        const QJsonObject enter = requestTo(requests, kEnter);
        if (!enter.isEmpty()) {
            // The enter call is the reverse: it has the token but no time value, so without a
            // token its query is empty.
            EXPECT_EQ(enter[QStringLiteral("query")].toString(),
                      row.tokenSent ? QStringLiteral("sessionToken=") + kToken : QString());
        }
    }
}

// Needs neither a server nor the private network, so it is a plain test that runs where the others
// are skipped.
TEST(LoginServiceServerUrl, KeepsProtocolHostAndPort) {
    struct {
        const char* address;
        std::optional<QString> server;
    } cases[] = {
        {"https://127.0.0.1:443/client/Main.html?sessionToken=t", QStringLiteral("https://127.0.0.1:443")},
        {"https://h/quorvia/api/enter", QStringLiteral("https://h:443")},
        {"http://h:8080/a/b?c=d", QStringLiteral("http://h:8080")},
        {"x://h/p?q", QStringLiteral("x://h")},
        {"not a url", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Compares optionals, so "no server" and an empty address would be different results. An
        // https address without a port gets ":443", one with a port keeps it, and the unknown
        // scheme x gets none.
        EXPECT_EQ(LoginService::getServerUrl(QString::fromUtf8(c.address)), c.server);
    }
}

// The server runs only so that its empty log can show that no request was made.
TEST_F(LoginServiceTest, LinksThatAreNoURLsFailAtOnceWithoutARequest) {
    ASSERT_TRUE(serve(QStringLiteral("ok")));
    struct {
        const char* link;
        const char* reason;
    } cases[] = {{"", "emptyJoinUrl"}, {"1://127.0.0.1/join", "invalidURL"}, {"127.0.0.1/join", "invalidURL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const JoinRun run = runJoin(QString::fromUtf8(c.link));
        // These links are refused before anything is sent, so the outcome is there when load()
        // returns.
        EXPECT_TRUE(run.doneInsideLoad);
        EXPECT_FALSE(run.success);
        EXPECT_EQ(run.reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(run.events, QStringList{QStringLiteral("failed")});
    }
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(LoginServiceTest, AnHttpLinkIsRetriedInTheClearAnHttpsLinkNever) {
    // Nothing listens on 443: the https attempt is refused.
    ASSERT_TRUE(serve(QStringLiteral("ok"), QStringLiteral("off")));
    const JoinRun overHttp = runJoin(kLink);
    EXPECT_TRUE(overHttp.success) << overHttp.reason.toStdString();
    // The refused https attempt never reached the server, so the log begins with the http join,
    // and all later steps stay on http.
    EXPECT_EQ(requestLine(log()), over(QStringLiteral("http"), {kJoin, kLanding, kApi, kConfig, kProfiles, kEnter}));

    // Starts a new server, which empties the log: the six requests of the first join would spoil
    // the check for no requests below.
    ASSERT_TRUE(serve(QStringLiteral("ok"), QStringLiteral("off")));
    const JoinRun overHttps = runJoin(kHttpsLink);
    EXPECT_FALSE(overHttps.success);
    // The text comes from the failed connection and is not fixed, so the test asks only that there
    // is one.
    EXPECT_FALSE(overHttps.reason.isEmpty());
    EXPECT_EQ(overHttps.events, QStringList{QStringLiteral("failed")});
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(LoginServiceTest, ACertificateErrorNeverLeadsToTheClearForAnHttpsLink) {
    // The server's certificate comes from a CA the client does not trust.
    ASSERT_TRUE(serve(QStringLiteral("ok"), QStringLiteral("443"), QStringLiteral("80"), false));
    // The http port is open and would answer, so the empty log shows that the client did not turn
    // to it.
    const JoinRun https = runJoin(kHttpsLink);
    EXPECT_FALSE(https.success);
    EXPECT_FALSE(https.reason.isEmpty());
    EXPECT_TRUE(log().isEmpty()) << "nothing may reach the server, least of all over http";

    // The same server and the same untrusted certificate, but a link that was http to begin with:
    // here the second attempt is allowed.
    const JoinRun http = runJoin(kLink);
    EXPECT_TRUE(http.success) << http.reason.toStdString();
    const QStringList lines = requestLine(log());
    ASSERT_FALSE(lines.isEmpty());
    // The first line is the http join because the https handshakes of both runs failed before a
    // request could be logged.
    EXPECT_EQ(lines.first(), QStringLiteral("http ") + kJoin);
}

TEST_F(LoginServiceTest, TheHttpAttemptsOwnFailureIsTheReason) {
    // https answers FAILED with a message key; http cannot be reached.
    ASSERT_TRUE(serve(QStringLiteral("join_failed_key"), QStringLiteral("443"), QStringLiteral("off")));
    const JoinRun run = runJoin(kLink);
    EXPECT_FALSE(run.success);
    // The https attempt did get "checksumError", but the http attempt came later and its own
    // connection failure replaces it.
    EXPECT_NE(run.reason, QStringLiteral("checksumError"));
    EXPECT_FALSE(run.reason.isEmpty());
    EXPECT_EQ(requestLine(log()), over(QStringLiteral("https"), {kJoin}));

    // https fails, http succeeds: the rest of the join follows the http final address.
    ASSERT_TRUE(serve(QStringLiteral("join_failed_https_only")));
    const JoinRun mixed = runJoin(kLink);
    EXPECT_TRUE(mixed.success) << mixed.reason.toStdString();
    // Seven requests: the failed https join, then all six steps over http. The later steps take
    // scheme and host from the address where the successful join ended.
    EXPECT_EQ(requestLine(log()),
              QStringList{QStringLiteral("https ") + kJoin} +
                  over(QStringLiteral("http"), {kJoin, kLanding, kApi, kConfig, kProfiles, kEnter}));
}

TEST_F(LoginServiceTest, AStalledServerEndsTheJoinAfterTheTimeOut) {
    // Both limits are global settings of the fetchers. These objects put the earlier values back
    // at the end of the test, also when an assertion ends it early.
    FetchTimeout timeout(1000);
    FetchDeadline deadline(2500);
    // A trickling server never trips the idle time-out: the deadline ends that one.
    for (const char* scenario : {"api_stall", "enter_stall", "api_trickle"}) {
        SCOPED_TRACE(scenario);
        ASSERT_TRUE(serve(QString::fromUtf8(scenario)));
        // The 15 seconds are far above both limits, so reaching them means that neither limit
        // ended the join.
        const JoinRun run = runJoin(kHttpsLink, 15000);
        ASSERT_TRUE(run.done) << "the join hung";
        EXPECT_FALSE(run.success);
        EXPECT_FALSE(run.reason.isEmpty());
        // Shows that the join really waited and did not fail at once for another reason. The bound
        // lies 100 ms below the 1000 ms time-out to leave room for timer inaccuracy, and the
        // trickling server, ended by the 2500 ms deadline, meets it as well.
        EXPECT_GE(run.endedMs - run.startedMs, 900);
    }
}
