// The time from JoinMeetingSignal to the "videochat" page against the whole fake meeting on
// loopback, beside what the server itself needs: the sum of its own handling times plus one
// loopback round trip per request it logged (measured in the same run). The ratio is the
// client's share of the wait. Runs in a private network namespace (ports 443, 80 and 1935).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Configurations.h"
#include "FetchSettings.h"
#include "command/ActiveJoin.h"
#include "command/JoinMeetingSignal.h"
#include "core/connection/IDeskshareConnection.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "qv/di/Context.h"
#include "support/FakeMeetingServer.h"
#include "support/PrivateNetwork.h"
#include "support/Wait.h"

namespace {

// Starts a fake meeting server, measures the bare round trip to it, then joins the meeting
// repeatedly, each time with a fresh client context. Every run yields two numbers: the wall time
// until the page changes, and a reference built from the server's request log. The log keeps
// growing across runs, so each run remembers where its own records begin. Medians of both series
// make the final ratio, which keeps one slow run from deciding it.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One plain HTTP exchange with the fake server, as the loopback round trip.
double roundTripMs(QNetworkAccessManager& nam) {
    QElapsedTimer t;
    t.start();
    QNetworkReply* r = nam.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1/ping"))));
    // The reply finishes only through the event loop, so connecting after get() cannot miss the
    // signal. An HTTP error also emits finished and is timed like a success.
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    r->deleteLater();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before QCoreApplication is built; the check below tells whether the private network is
    // in place.
    enterPrivateNetworkOrContinue(argc, argv);
    QCoreApplication app(argc, argv);
    if (!inPrivateNetwork()) {
        std::printf("join_bench: needs a private network namespace (root); not run\n");
        // Being unable to run is reported as success, so an unprivileged run does not count as a
        // failure.
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir dir;
    // Set before the first context exists. The directory is removed when main returns.
    qputenv("QV_SAVE_DATA_DIR", dir.path().toLocal8Bit());
    FakeMeetingServer::Options o;
    // The ping and join URLs name no port, so the server has to listen on the default ones.
    o.httpPort = QStringLiteral("80");
    o.httpsPort = QStringLiteral("443");
    o.tlsDir = dir.filePath(QStringLiteral("tls"));
    o.script = QStringLiteral("meeting.py");
    o.extraArgs = {QStringLiteral("--rtmp-port"), QStringLiteral("1935")};
    FakeMeetingServer server(o);
    if (!server.started()) {
        std::fprintf(stderr, "join_bench: %s\n", qPrintable(server.error()));
        return 1;
    }
    // Stays in scope until main returns, so it spans every run.
    TrustTestCa trust(server.caFile());
    QNetworkAccessManager nam;
    roundTripMs(nam);  // the first exchange opens the connection
    std::vector<double> rtts;
    // Of 20 samples the median picks the eleventh smallest, since an even count takes the upper
    // middle one.
    for (int i = 0; i < 20; ++i) rtts.push_back(roundTripMs(nam));
    const double rtt = median(rtts);

    std::vector<double> joins, references;
    for (int i = 0; i < runs; ++i) {
        // Marks the end of the log so far, which leaves the pings and earlier runs out of this
        // run's sum.
        const int logged = server.requests().size();
        qv::di::Context ctx;
        installConfigurations(ctx);
        // The fakes are mapped after the regular configuration and before start().
        ctx.injector().mapShared<IRuntime, FakeRuntime>();
        ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx.start();
        auto ui = ctx.injector().get<IUserUISession>();
        // Gives the run a page other than "videochat" to begin on. Building and starting the
        // context is already done when the timer starts.
        ui->pushPage(QStringLiteral("login"));
        QElapsedTimer t;
        t.start();
        ctx.injector().get<JoinMeetingSignal>()->dispatch(
            QStringLiteral("https://127.0.0.1/quorvia/api/join?meetingID=m1&checksum=c0ffee"));
        // A run that takes over 20 seconds ends the whole bench with status 1, and no medians are
        // printed.
        if (!waitFor([&] { return ui->currentPage() == QStringLiteral("videochat"); }, 20000)) {
            std::fprintf(stderr, "join_bench: run %d did not reach the meeting\n", i);
            return 1;
        }
        // Taken before the pause below, so those 200 ms are not part of the join time.
        joins.push_back(t.nsecsElapsed() / 1e6);
        waitFor([] { return false; }, 200);  // the side links' last records
        const QJsonArray log = server.requests();
        double handled = 0;
        int requests = 0;
        for (int k = logged; k < log.size(); ++k) {
            const QJsonObject e = log[k].toObject();
            // Records without a handling time add neither time nor a round trip.
            if (!e.contains(QStringLiteral("handled_ms"))) continue;
            handled += e.value(QStringLiteral("handled_ms")).toDouble();
            ++requests;
        }
        // For example, 8 requests handled in 12 ms in total with a round trip of 0.25 ms give 12 +
        // 8 * 0.25 = 14 ms.
        references.push_back(handled + requests * rtt);
        // Ends the join and closes both connections while the context is still alive; it is
        // destroyed at the end of this iteration. Either connection may be null.
        ctx.injector().get<ActiveJoin>()->finish();
        auto session = ctx.injector().get<IUserSession>();
        if (auto c = session->mainConnection()) c->disconnect(true);
        if (auto c = session->deskshareConnection()) c->disconnect(true);
    }
    // The two medians are taken separately, so they can come from different runs.
    const double join = median(joins), reference = median(references);
    std::printf(
        "join_to_videochat_ms %.2f  server_handling_and_round_trips_ms %.2f  (round trip %.3f ms)  ratio %.2f\n", join,
        reference, rtt, reference > 0 ? join / reference : 0.0);
    return 0;
}
