#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonObject>

#include "FetchSettings.h"
#include "core/util/URLFetcher.h"
#include "core/util/UserAgent.h"
#include "support/FakeMeetingServer.h"
#include "support/Wait.h"

namespace {

// What one fetch reported. After a failure only done, error and reports have changed, so status is
// still -1 and request null; when nothing came in time, done is false as well.
struct Outcome {
    bool done = false;
    bool success = false;
    QString body;
    std::optional<QString> finalAddress;
    URLRequestPtr request;
    int status = -1;
    QString error;
    // Counts both signals together, so a success followed by a failure shows up as 2.
    int reports = 0;
};

// Both handlers write into the local o through a reference and nothing here removes them, so each
// test hands run() a fetcher that has not been through it before.
Outcome run(URLFetcher& fetcher, const QString& url, URLRequestPtr request = nullptr, bool follow = true,
            int waitMs = 15000) {
    Outcome o;
    fetcher.successSignal.add(
        [&o](const QString& body, const std::optional<QString>& final, const URLRequestPtr& r, int status) {
            o.done = o.success = true;
            o.body = body;
            o.finalAddress = final;
            o.request = r;
            o.status = status;
            ++o.reports;
        });
    fetcher.unsuccessSignal.add([&o](const QString& error) {
        o.done = true;
        o.error = error;
        ++o.reports;
    });
    fetcher.fetch(url, request, QStringLiteral("text"), follow);
    EXPECT_FALSE(o.done) << "the outcome must come later, not inside fetch()";
    // A time-out is not checked here: it shows only as done still false, which the callers test
    // through done or success.
    waitFor([&] { return o.done; }, waitMs);
    // Nothing more may arrive after the one report.
    waitFor([] { return false; }, 50);
    return o;
}

class URLFetcherTest : public ::testing::Test {
protected:
    // The server comes first because the CA file is its own. A failed assertion here keeps the
    // test body from running, so the tests can use server_ unchecked.
    void SetUp() override {
        server_ = std::make_unique<FakeMeetingServer>(FakeMeetingServer::Options{});
        ASSERT_TRUE(server_->started()) << server_->error().toStdString();
        trust_ = std::make_unique<TrustTestCa>(server_->caFile());
    }
    // The port is read from the live server at each call, so this and http() cannot be used once
    // server_ has been reset.
    QString https(const QString& pathAndQuery) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(server_->httpsPort()).arg(pathAndQuery);
    }
    QString http(const QString& pathAndQuery) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_->httpPort()).arg(pathAndQuery);
    }
    std::unique_ptr<FakeMeetingServer> server_;
    // Declared after server_ and so destroyed before it.
    std::unique_ptr<TrustTestCa> trust_;
};

}  // namespace

// The log must hold two entries, the join call and the page it redirects to. The status and final
// address therefore have to be the page's, 200 and not the redirect's 302.
TEST_F(URLFetcherTest, FollowsTheRedirectAndReportsFinalAddressStatusAndItsRequest) {
    URLFetcher f;
    const auto o = run(f, https(QStringLiteral("/quorvia/api/join?meetingID=m1&checksum=abc")));
    ASSERT_TRUE(o.success) << o.error.toStdString();
    EXPECT_EQ(o.reports, 1);
    EXPECT_EQ(o.status, 200);
    ASSERT_TRUE(o.finalAddress);
    EXPECT_EQ(*o.finalAddress, https(QStringLiteral("/client/Main.html?sessionToken=tok-4f2a9e")));
    EXPECT_TRUE(o.body.contains(QStringLiteral("Loading the meeting")));
    ASSERT_TRUE(o.request);
    // No request was passed in, so the fetcher made one itself; the signal must deliver that same
    // object, not a copy.
    EXPECT_EQ(o.request, f.request());
    EXPECT_EQ(o.request->method, QStringLiteral("GET"));
    EXPECT_TRUE(o.request->manageCookies);
    EXPECT_EQ(o.request->userAgent, applicationUserAgent());
    // The ending is the application name and version that main() sets before the tests run.
    EXPECT_TRUE(o.request->userAgent.endsWith(QStringLiteral(" QuorviaTest/0.1.0")));

    const QJsonArray log = server_->requests();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].toObject()[QStringLiteral("path")].toString(), QStringLiteral("/quorvia/api/join"));
    EXPECT_EQ(log[0].toObject()[QStringLiteral("query")].toString(), QStringLiteral("meetingID=m1&checksum=abc"));
    EXPECT_TRUE(log[0].toObject()[QStringLiteral("cookies")].isNull());
    // The cookie set by the redirect goes along to the page it points at.
    EXPECT_EQ(log[1].toObject()[QStringLiteral("cookies")].toString(), QStringLiteral("QVSESSION=c00k1e-77"));
    for (const auto& entry : log)
        EXPECT_EQ(entry.toObject()[QStringLiteral("user_agent")].toString(), o.request->userAgent);
}

// Cookies and agent belong to the request object, not to the fetcher. The first fetch logs entries
// 0 and 1 because of its redirect, the second is entry 2 and the fresh one entry 3.
TEST_F(URLFetcherTest, ARequestObjectPassedOnKeepsItsAgentAndCookiesANewOneHasNone) {
    URLFetcher first;
    const auto o1 = run(first, https(QStringLiteral("/quorvia/api/join?x=1")));
    ASSERT_TRUE(o1.success) << o1.error.toStdString();
    // Changed after the first fetch, so entry 2 shows that the second fetcher sends the object's
    // present agent and does not put the default back.
    o1.request->userAgent = QStringLiteral("Agent/1 (Custom)");

    URLFetcher second;
    const auto o2 = run(second, http(QStringLiteral("/quorvia/api")), o1.request);
    ASSERT_TRUE(o2.success) << o2.error.toStdString();
    EXPECT_EQ(o2.request, o1.request);
    // Reusing the object overwrites its url with the new address.
    EXPECT_EQ(o2.request->url, http(QStringLiteral("/quorvia/api")));

    URLFetcher fresh;
    const auto o3 = run(fresh, http(QStringLiteral("/quorvia/api")));
    ASSERT_TRUE(o3.success);
    EXPECT_NE(o3.request, o1.request);

    const QJsonArray log = server_->requests();
    ASSERT_EQ(log.size(), 4);
    // The cookie was set over HTTPS and is sent here over plain HTTP to another port of the same
    // host.
    EXPECT_EQ(log[2].toObject()[QStringLiteral("cookies")].toString(), QStringLiteral("QVSESSION=c00k1e-77"));
    EXPECT_EQ(log[2].toObject()[QStringLiteral("user_agent")].toString(), QStringLiteral("Agent/1 (Custom)"));
    EXPECT_TRUE(log[3].toObject()[QStringLiteral("cookies")].isNull());
}

// A 404 arrives through successSignal with its body, so code that uses the fetcher must look at
// the status itself.
TEST_F(URLFetcherTest, AnErrorStatusIsACompletedFetch) {
    URLFetcher f;
    const auto o = run(f, http(QStringLiteral("/nowhere")));
    ASSERT_TRUE(o.success) << o.error.toStdString();
    EXPECT_EQ(o.status, 404);
    EXPECT_TRUE(o.body.contains(QStringLiteral("not found")));
}

TEST_F(URLFetcherTest, WithoutFollowingRedirectsTheRedirectItselfIsTheResult) {
    URLFetcher f;
    const QString link = https(QStringLiteral("/quorvia/api/join?x=1"));
    const auto o = run(f, link, nullptr, false);
    ASSERT_TRUE(o.success) << o.error.toStdString();
    EXPECT_EQ(o.status, 302);
    // An empty optional would not equal the link, so this also checks that an address was reported
    // at all.
    EXPECT_EQ(o.finalAddress, link);
    EXPECT_FALSE(o.request->followRedirects);
    // One entry proves that the target was not requested behind the caller's back.
    EXPECT_EQ(server_->requests().size(), 1);
}

TEST_F(URLFetcherTest, TransportFailuresReportTheClientsErrorText) {
    // A port with no listener: the fake server's own, once it is gone.
    const int port = server_->httpPort();
    server_.reset();
    // The port was saved before the reset because http() would go through the null server_.
    URLFetcher refused;
    const auto o1 = run(refused, QStringLiteral("http://127.0.0.1:%1/quorvia/api").arg(port));
    EXPECT_TRUE(o1.done);
    EXPECT_FALSE(o1.success);
    EXPECT_FALSE(o1.error.isEmpty());
    EXPECT_EQ(o1.reports, 1);
}

TEST_F(URLFetcherTest, AServerCertificateFromAnUntrustedCaFails) {
    // Without the test CA the TLS handshake fails before any HTTP is sent, which is why the log
    // checked below must stay empty.
    trust_.reset();
    URLFetcher f;
    const auto o = run(f, https(QStringLiteral("/quorvia/api")));
    EXPECT_TRUE(o.done);
    EXPECT_FALSE(o.success);
    EXPECT_FALSE(o.error.isEmpty());
    EXPECT_TRUE(server_->requests().isEmpty());
}

TEST_F(URLFetcherTest, OnlyHttpAndHttpsAddressesAreFetched) {
    for (const char* address : {"file:///etc/hostname", "data:text/plain,hello", "qrc:/x", "not a url", "http://"}) {
        SCOPED_TRACE(address);
        URLFetcher f;
        const auto o = run(f, QString::fromUtf8(address));
        EXPECT_TRUE(o.done);
        EXPECT_FALSE(o.success);
        EXPECT_EQ(o.error, QStringLiteral("Unsupported address"));
    }
}

TEST(URLFetcherTimeout, AStalledServerFailsAfterTheTransferTimeOut) {
    FakeMeetingServer server({QStringLiteral("api_stall"), QStringLiteral("0"), QStringLiteral("off"), QString()});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    // Read before FetchTimeout shortens it, so this checks the default.
    EXPECT_EQ(URLFetcher::settings().transferTimeoutMs, 30000);
    FetchTimeout timeout(800);
    URLFetcher f;
    QElapsedTimer clock;
    clock.start();
    // Waits 10 s, well under the default 30 s: if the 800 ms setting were ignored, the fetch would
    // still be open and done false.
    const auto o =
        run(f, QStringLiteral("http://127.0.0.1:%1/quorvia/api").arg(server.httpPort()), nullptr, true, 10000);
    ASSERT_TRUE(o.done) << "the fetch hung";
    EXPECT_FALSE(o.success);
    EXPECT_FALSE(o.error.isEmpty());
    // The 100 ms below the 800 ms time-out leave room for timer inaccuracy, while an immediate
    // connection error would still be caught.
    EXPECT_GE(clock.elapsed(), 700);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(URLFetcherTimeout, AFetcherDestroyedWhileWaitingReportsNothing) {
    FakeMeetingServer server({QStringLiteral("api_stall"), QStringLiteral("0"), QStringLiteral("off"), QString()});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    // Lives outside the inner block because the handlers refer to it and a late report could come
    // after the fetcher is gone.
    int reports = 0;
    {
        URLFetcher f;
        f.successSignal.add(
            [&](const QString&, const std::optional<QString>&, const URLRequestPtr&, int) { ++reports; });
        f.unsuccessSignal.add([&](const QString&) { ++reports; });
        f.fetch(QStringLiteral("http://127.0.0.1:%1/quorvia/api").arg(server.httpPort()));
        // Waiting until the server has logged the request makes sure the fetcher is destroyed with
        // a reply pending, not before it has sent anything.
        waitFor([&] { return server.requests().size() == 1; }, 5000);
    }
    // Gives a stray report 200 ms to arrive before the count is checked.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(reports, 0);
}

TEST(URLFetcherRedirect, AnHttpsFetchIsNeverRedirectedIntoTheClear) {
    FakeMeetingServer server(
        {QStringLiteral("join_redirects_to_http"), QStringLiteral("0"), QStringLiteral("0"), QString()});
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    TrustTestCa trust(server.caFile());
    URLFetcher f;
    const auto o = run(f, QStringLiteral("https://127.0.0.1:%1/quorvia/api/join?x=1").arg(server.httpsPort()));
    EXPECT_TRUE(o.done);
    EXPECT_FALSE(o.success);
    EXPECT_FALSE(o.error.isEmpty());
    const QJsonArray log = server.requests();
    // The single https entry shows that the redirect's plain HTTP target was never contacted; a
    // failure after contacting it would leave a second entry.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].toObject()[QStringLiteral("scheme")].toString(), QStringLiteral("https"));
}

TEST_F(URLFetcherTest, ABodyUpToTheCapIsTakenOneByteMoreFails) {
    URLFetcher probe;
    EXPECT_EQ(probe.maxBodyBytes(), URLFetcher::kDocumentMaxBytes);
    const auto full = run(probe, http(QStringLiteral("/quorvia/api")));
    ASSERT_TRUE(full.success) << full.error.toStdString();
    const qint64 size = full.body.toUtf8().size();
    // Keeps size - 1 below a meaningful cap; with an empty body it would be -1.
    ASSERT_GT(size, 10);

    URLFetcher exact;
    exact.setMaxBodyBytes(size);
    const auto atCap = run(exact, http(QStringLiteral("/quorvia/api")));
    ASSERT_TRUE(atCap.success) << atCap.error.toStdString();
    EXPECT_EQ(atCap.body, full.body);

    URLFetcher under;
    // The same body one byte over the cap: the limit is inclusive, and going past it is a failure,
    // not a shortened body.
    under.setMaxBodyBytes(size - 1);
    const auto over = run(under, http(QStringLiteral("/quorvia/api")));
    EXPECT_TRUE(over.done);
    EXPECT_FALSE(over.success);
    EXPECT_EQ(over.reports, 1);
    EXPECT_TRUE(over.error.contains(QStringLiteral("larger than"))) << over.error.toStdString();
}

// Servers that stream without end, trickle, or send a body that cannot be decoded: each ends as
// one failed fetch, soon, and never as a completed one with a partial body.
TEST(URLFetcherHostileServer, EndsAsAFailedFetch) {
    struct Row {
        const char* scenario;
        qint64 cap;
        bool success;
        const char* errorHas;  // part of the error text, when it fails
        int deadlineMs;        // the fetches' overall deadline for this row
        int minMs;             // the fetch may not end sooner (the deadline's case)
    };
    // The two api_gzip rows differ only in the cap. 32 << 10 is 32768 bytes, between the 22 KiB
    // sent and the 54 KiB decoded, so counting the compressed bytes would let the second one pass.
    const Row rows[] = {
        // Without a cap these grow the client without bound (the server stops at 256 MiB).
        {"api_endless", 1 << 20, false, "larger than", 20000, 0},
        {"api_endless", URLFetcher::kSlideMaxBytes, false, "larger than", 20000, 0},
        {"api_endless_announced", URLFetcher::kDocumentMaxBytes, false, "larger than", 20000, 0},
        // A byte every 200 ms never trips the idle time-out; the deadline ends it.
        {"api_trickle", URLFetcher::kDocumentMaxBytes, false, "in time", 1500, 1400},
        // The decoder's well-formed case, then the two it must refuse.
        {"api_gzip", URLFetcher::kDocumentMaxBytes, true, "", 20000, 0},
        // The cap counts decoded bytes: 22 KiB of gzip that decode to 54 KiB.
        {"api_gzip", 32 << 10, false, "larger than", 20000, 0},
        {"api_bad_gzip", URLFetcher::kDocumentMaxBytes, false, "damaged or cut short", 20000, 0},
        {"api_cut_gzip", URLFetcher::kDocumentMaxBytes, false, "damaged or cut short", 20000, 0},
    };
    // Long enough for a loaded machine (the sanitizer tree), far longer than the trickle's gaps.
    FetchTimeout idle(5000);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scenario);
        // Each row has its own server and deadline, both gone before the next row starts, so an
        // endless stream cannot run on into another case.
        FakeMeetingServer server(
            {QString::fromUtf8(row.scenario), QStringLiteral("0"), QStringLiteral("off"), QString()});
        ASSERT_TRUE(server.started()) << server.error().toStdString();
        FetchDeadline deadline(row.deadlineMs);
        URLFetcher f;
        f.setMaxBodyBytes(row.cap);
        QElapsedTimer clock;
        clock.start();
        // Waits 5 s past the row's deadline, so a fetch that overruns is still seen to end and
        // fails on the time limit below.
        const auto o = run(f, QStringLiteral("http://127.0.0.1:%1/quorvia/api").arg(server.httpPort()), nullptr, true,
                           row.deadlineMs + 5000);
        const qint64 took = clock.elapsed();
        if (!o.done) {
            ADD_FAILURE() << "the fetch never ended";
            // Goes on to the next row, as the checks below mean nothing without an outcome.
            continue;
        }
        EXPECT_EQ(o.reports, 1);
        EXPECT_EQ(o.success, row.success) << o.error.toStdString() << " body of " << o.body.size();
        EXPECT_GE(took, row.minMs);
        // For the trickle row the two bounds are 1400 and 4500 ms: ended by the deadline, not at
        // once and not much later.
        EXPECT_LT(took, row.deadlineMs + 3000);
        // Checking both ends of the text shows that the body was decoded through to its last byte.
        if (row.success) {
            EXPECT_TRUE(o.body.startsWith(QStringLiteral("<response><returncode>SUCCESS</returncode>")));
            EXPECT_TRUE(o.body.endsWith(QStringLiteral("<n2999>2470</n2999></response>")));
        } else {
            EXPECT_FALSE(o.error.isEmpty());
            EXPECT_TRUE(o.error.contains(QString::fromUtf8(row.errorHas))) << o.error.toStdString();
        }
    }
}
