// Slide loading against the fake meeting server's HTTP side: which addresses are fetched, what a
// complete document does to its slide, and that a slide is downloaded and its annotation history
// asked for once however often it is requested.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "../join/FetchSettings.h"
#include "command/LoadSlideCommand.h"
#include "core/connection/QuorviaConnection.h"
#include "core/services/IWhiteboardService.h"
#include "core/services/SlideLoads.h"
#include "core/slides/SwfSlideRenderer.h"
#include "model/Config.h"
#include "model/UserSession.h"
#include "qv/log/Log.h"
#include "support/FakeMeetingServer.h"
#include "support/Wait.h"

// Readable failures: the text, not its bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The environment variable wins and is returned without a check that the directory exists.
// Otherwise the search covers the source directory and up to three of its parents: from /a/b/c/d
// it tries /a/b/c/d, /a/b/c, /a/b and /a. An empty result means not found, which the tests that
// need the corpus assert against.
QString corpusDir() {
    if (qEnvironmentVariableIsSet("QV_SWF_CORPUS")) return qEnvironmentVariable("QV_SWF_CORPUS");
    QDir dir(qEnvironmentVariable("QV_SOURCE_DIR"));
    for (int up = 0; up < 4; ++up) {
        const QString candidate = dir.absoluteFilePath(QStringLiteral("shared/swf-corpus"));
        if (QDir(candidate).exists()) return candidate;
        if (!dir.cdUp()) break;
    }
    return {};
}

class RecordingWhiteboard : public IWhiteboardService {
public:
    void setupMessageSenderReceiver() override {}
    void getAnnotationHistory(const QString& presentationId, int slideNumber) override {
        // Repeats are kept, so a slide asked for twice shows up as two entries. Slide 4 of deck-1
        // is recorded as "deck-1/4".
        requests.push_back(presentationId + "/" + QString::number(slideNumber));
    }
    void changePage(double) override {}
    void undoGraphic() override {}
    void clearBoard() override {}
    void sendText() override {}
    void sendShape() override {}
    void setActivePresentation() override {}
    std::vector<QString> requests;
};

// Writes every level into a list it does not own. The list belongs to the Capture that made the
// logger, so the Capture must outlive its loggers.
class Lines : public qv::log::Logger {
public:
    explicit Lines(QStringList* out) : out_(out) {}
    void debug(const QString& m, const QVariantList&) override { *out_ << m; }
    void info(const QString& m, const QVariantList&) override { *out_ << m; }
    void warn(const QString& m, const QVariantList&) override { *out_ << m; }
    void error(const QString& m, const QVariantList&) override { *out_ << m; }
    void fatal(const QString& m, const QVariantList&) override { *out_ << m; }

private:
    QStringList* out_;
};
class Capture : public qv::log::LoggerFactory {
public:
    // The logger name is ignored: all loggers write to the one list, in the order the messages
    // come.
    std::shared_ptr<qv::log::Logger> getLogger(const QString&) override { return std::make_shared<Lines>(&lines); }
    QStringList lines;
};

// The session, the whiteboard and the load bookkeeping that LoadSlideCommand works with, held by
// one injector. Destroying a Loading ends the owner of its downloads, which one of the tests
// relies on.
struct Loading {
    std::shared_ptr<UserSession> session = std::make_shared<UserSession>();
    std::shared_ptr<RecordingWhiteboard> whiteboard = std::make_shared<RecordingWhiteboard>();
    qv::di::Injector in;

    Loading() {
        in.mapShared<IUserSession, UserSession>();
        in.mapShared<IWhiteboardService, RecordingWhiteboard>();
        in.mapShared<SlideLoads>();
        // The objects made by the member initialisers are replaced by the injector's shared ones,
        // so that a test looks at the same instances the command is given. The static casts hold
        // because the mappings above name exactly these classes.
        session = std::static_pointer_cast<UserSession>(in.get<IUserSession>());
        whiteboard = std::static_pointer_cast<RecordingWhiteboard>(in.get<IWhiteboardService>());
        // The connection is never opened; it only stands for the current join. Putting another one
        // in its place is how a test starts a new join.
        session->setMainConnection(std::make_shared<QuorviaConnection>());
    }
    void join(const QString& joinUrl, const QString& configHost) {
        session->setJoinUrl(joinUrl);
        const QString xml =
            QStringLiteral("<config><application uri=\"rtmp://127.0.0.1/conference\" host=\"%1\"/></config>")
                .arg(configHost.toHtmlEscaped());
        session->setConfig(Config::fromXml(xml.toUtf8()));
    }
    // What the command map does for each dispatch of the load signal.
    void load(const SlidePtr& slide, const QString& presentationId) {
        // A command is built for each call and not kept here, so whatever must be remembered
        // between two requests for a slide has to live outside the command.
        in.build<LoadSlideCommand>()->execute(slide, presentationId);
    }
    // True as soon as no download runs for the slide, which is also the case when one failed or
    // was never started. Callers check loaded() separately.
    bool settled(const SlidePtr& slide, int ms = 15000) {
        const auto loads = in.get<SlideLoads>();
        return waitFor([&] { return !loads->downloading(slide); }, ms);
    }
};

// The number is the one that appears in the history request, so slideAt(uri, 4) leads to
// "deck-1/4". The slide shows its full region and has no thumbnail or text address.
SlidePtr slideAt(const QString& uri, double number = 1) {
    return std::make_shared<Slide>(number, uri, QString(), QString(), true, 0, 0, 100, 100,
                                   std::make_unique<SwfSlideRenderer>());
}

// Counts repeated requests as well, unlike slidesRequested(). Its result is also the right value
// to pass there as `from`.
int slideRequests(const FakeMeetingServer& srv) {
    int n = 0;
    for (const auto& r : srv.requests())
        if (r.toObject()["path"].toString().startsWith("/quorvia/presentation/")) ++n;
    return n;
}

// The slide names requested from request `from` on, each once, in order of first request.
QStringList slidesRequested(const FakeMeetingServer& srv, int from) {
    QStringList names;
    const QJsonArray all = srv.requests();
    int seen = 0;
    for (const auto& r : all) {
        QString path = r.toObject()["path"].toString();
        if (!path.startsWith("/quorvia/presentation/")) continue;
        // Only slide requests advance the counter, so `from` is a number of slide requests and not
        // an index into the whole log.
        if (seen++ < from) continue;
        // Drops the prefix and the four characters of ".swf": "/quorvia/presentation/stall.swf"
        // becomes "stall".
        path = path.mid(QStringLiteral("/quorvia/presentation/").size()).chopped(4);
        if (!names.contains(path)) names << path;
    }
    return names;
}

struct Served {
    std::unique_ptr<FakeMeetingServer> srv;
    std::unique_ptr<TrustTestCa> ca;
    Served() {
        FakeMeetingServer::Options o;
        o.slidesDir = corpusDir();
        srv = std::make_unique<FakeMeetingServer>(o);
        // Set up only when the server started, and declared after it so that it is destroyed
        // first. Tests assert started() before they build addresses from the ports.
        if (srv->started()) ca = std::make_unique<TrustTestCa>(srv->caFile());
    }
    QString http(const QString& rest) const {
        return QStringLiteral("http://127.0.0.1:%1").arg(srv->httpPort()) + rest;
    }
    QString https(const QString& rest) const {
        return QStringLiteral("https://127.0.0.1:%1").arg(srv->httpsPort()) + rest;
    }
};

}  // namespace

TEST(LoadSlide, WhichAddressesLoad) {
    ASSERT_FALSE(corpusDir().isEmpty()) << "the SWF corpus (shared/swf-corpus) was not found; set QV_SWF_CORPUS";
    Served s;
    ASSERT_TRUE(s.srv->started()) << s.srv->error().toStdString();
    const QString doc = "/quorvia/presentation/simple_shapes-layers.swf";
    // This has the HTTPS port while most slide addresses have the HTTP port. The http cases that
    // load therefore show that the host decides, not the scheme or the port.
    const QString joinHere = s.https("/quorvia/api/join?meetingID=m&checksum=c");
    struct Case {
        const char* what;
        QString uri;
        QString joinUrl;
        QString configHost;
        bool loaded;
        // Empty means refused before anything was sent. A name together with loaded == false means
        // the request went out and the answer was turned down.
        QStringList requested;  // the slides the server was asked for
    };
    // An address loads when it is http or https and its host is that of the join or of the
    // configuration. The name itself counts: localhost is refused although it reaches the same
    // server as 127.0.0.1. A matching host does not help a file: or ftp: address. Redirects are
    // held to the same rule, so redirect-same leads to a second request while redirect-away stops
    // after the first. The size limit applies whether or not the server declares a length.
    const std::vector<Case> cases = {
        {"http from the join's host", s.http(doc), joinHere, "", true, {"simple_shapes-layers"}},
        {"https from the join's host", s.https(doc), joinHere, "", true, {"simple_shapes-layers"}},
        {"from the configuration's application host only",
         s.http(doc),
         "https://meeting.invalid/quorvia/api/join",
         s.http("/quorvia/api/enter"),
         true,
         {"simple_shapes-layers"}},
        {"a redirect on the same host",
         s.http("/quorvia/presentation/redirect-same.swf"),
         joinHere,
         "",
         true,
         {"redirect-same", "simple_shapes-layers"}},
        {"404", s.http("/quorvia/presentation/no-such-slide.swf?token=s3cret"), joinHere, "", false, {"no-such-slide"}},
        {"over 20 MiB, declared",
         s.http("/quorvia/presentation/oversized.swf?token=s3cret"),
         joinHere,
         "",
         false,
         {"oversized"}},
        {"over 20 MiB, not declared",
         s.http("/quorvia/presentation/oversized-undeclared.swf?token=s3cret"),
         joinHere,
         "",
         false,
         {"oversized-undeclared"}},
        {"another host (the same server by another name)",
         QStringLiteral("http://localhost:%1%2?token=s3cret").arg(s.srv->httpPort()).arg(doc),
         joinHere,
         s.http("/quorvia/api/enter"),
         false,
         {}},
        {"a redirect to another host",
         s.http("/quorvia/presentation/redirect-away.swf?token=s3cret"),
         joinHere,
         "",
         false,
         {"redirect-away"}},
        {"a file: address",
         "file://" + corpusDir() + "/simple_shapes-layers/document.swf?token=s3cret",
         joinHere,
         "",
         false,
         {}},
        {"a file: address naming the join's host",
         "file://127.0.0.1" + corpusDir() + "/simple_shapes-layers/document.swf",
         joinHere,
         "",
         false,
         {}},
        {"a data: address", "data:application/x-shockwave-flash;base64,RldTCg==?token=s3cret", joinHere, "", false, {}},
        {"an ftp: address on the join's host",
         QStringLiteral("ftp://127.0.0.1:%1%2").arg(s.srv->httpPort()).arg(doc),
         joinHere,
         "",
         false,
         {}},
        {"no join and no configuration", s.http(doc), "", "", false, {}},
    };
    // The server and its log are shared by the cases, so each looks only at the slide requests
    // made after this count.
    int before = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Installed before the Loading is built, so that loggers obtained from then on write to
        // it. Being declared first, it also outlives the Loading.
        auto capture = std::make_shared<Capture>();
        qv::log::setLoggerFactory(capture);
        Loading l;
        l.join(c.joinUrl, c.configHost);
        const SlidePtr slide = slideAt(c.uri);
        int loadedSignals = 0;
        slide->slideLoadedSignal().add([&] { ++loadedSignals; });
        l.load(slide, "deck-1");
        ASSERT_TRUE(l.settled(slide));
        // Leaves time for a second loaded signal or a late request to show up before the counts
        // are checked.
        spin(50);
        EXPECT_EQ(slide->loaded(), c.loaded);
        EXPECT_EQ(loadedSignals, c.loaded ? 1 : 0);
        if (c.loaded) {
            EXPECT_FALSE(slide->SWFFile()->naturalSize().isEmpty());
        }
        EXPECT_EQ(slidesRequested(*s.srv, before), c.requested);
        before = slideRequests(*s.srv);
        // Refusals are logged without the address's query.
        if (!c.loaded) {
            EXPECT_FALSE(capture->lines.isEmpty());
        }
        for (const QString& line : capture->lines) EXPECT_FALSE(line.contains("s3cret")) << line.toStdString();
        // The history is asked for at once, whatever becomes of the download.
        EXPECT_EQ(l.whiteboard->requests, std::vector<QString>{"deck-1/1"});
        qv::log::setLoggerFactory(nullptr);
    }
}

// In each case one limit is short and the other far above the 2500 ms bound, so ending in time
// shows which limit did it: 300 ms idle against a deadline of 60000, then a deadline of 600 ms
// against 3000 idle. The trickling server keeps sending, so the idle limit alone would not stop
// it.
TEST(LoadSlide, SlowServersEndTheDownload) {
    Served s;
    ASSERT_TRUE(s.srv->started());
    struct Case {
        const char* what;
        const char* slide;
        int idleMs, deadlineMs;
    };
    const std::vector<Case> cases = {
        {"no answer: the idle time-out", "stall", 300, 60000},
        {"a byte now and then: the deadline", "trickle", 3000, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both limits are set before the load, so that the download starts under them.
        FetchTimeout timeout(c.idleMs);
        FetchDeadline deadline(c.deadlineMs);
        Loading l;
        l.join(s.http("/quorvia/api/join"), "");
        const SlidePtr slide = slideAt(s.http(QStringLiteral("/quorvia/presentation/%1.swf").arg(c.slide)));
        QElapsedTimer t;
        t.start();
        l.load(slide, "deck-1");
        ASSERT_TRUE(l.settled(slide, 5000));
        EXPECT_LT(t.elapsed(), 2500);
        EXPECT_FALSE(slide->loaded());
    }
}

TEST(LoadSlide, OneDownloadAndOneHistoryRequestPerSlide) {
    ASSERT_FALSE(corpusDir().isEmpty());
    Served s;
    ASSERT_TRUE(s.srv->started());
    Loading l;
    l.join(s.http("/quorvia/api/join"), "");
    const SlidePtr slide = slideAt(s.http("/quorvia/presentation/gradient_same_ratios.swf"), 4);
    const SlidePtr other = slideAt(s.http("/quorvia/presentation/simple_shapes-masks.swf"), 5);
    int loadedSignals = 0;
    slide->slideLoadedSignal().add([&] { ++loadedSignals; });

    // The page asks again while the first download runs.
    l.load(slide, "deck-1");
    l.load(slide, "deck-1");
    l.load(other, "deck-1");
    ASSERT_TRUE(l.settled(slide));
    ASSERT_TRUE(l.settled(other));
    spin(50);
    // Three loads but two requests: the second load of the first slide joins the download already
    // running, which is also why its loaded signal comes once.
    EXPECT_EQ(slideRequests(*s.srv), 2);
    EXPECT_EQ(loadedSignals, 1);
    EXPECT_TRUE(slide->loaded());
    EXPECT_EQ(l.whiteboard->requests, (std::vector<QString>{"deck-1/4", "deck-1/5"}));

    // A later request of the same join downloads again, but its history is already filed.
    l.load(slide, "deck-1");
    ASSERT_TRUE(l.settled(slide));
    // The download is repeated because none was running any more, while the history list stays at
    // two entries.
    EXPECT_EQ(slideRequests(*s.srv), 3);
    EXPECT_EQ(l.whiteboard->requests.size(), 2u);

    // A new join (a new conference connection) asks again.
    l.session->setMainConnection(std::make_shared<QuorviaConnection>());
    l.load(slide, "deck-1");
    ASSERT_TRUE(l.settled(slide));
    EXPECT_EQ(l.whiteboard->requests, (std::vector<QString>{"deck-1/4", "deck-1/5", "deck-1/4"}));
}

// The stalled answer keeps the download open while its Loading is destroyed. The slide is held
// outside that scope, so it can still be examined afterwards.
TEST(LoadSlide, DownloadsUnderWayEndWithTheirOwner) {
    Served s;
    ASSERT_TRUE(s.srv->started());
    const SlidePtr slide = slideAt(s.http("/quorvia/presentation/stall.swf"));
    {
        Loading l;
        l.join(s.http("/quorvia/api/join"), "");
        l.load(slide, "deck-1");
        // Waits until the server has seen the request; otherwise the scope could end before there
        // was a download to cut off.
        ASSERT_TRUE(waitFor([&] { return slideRequests(*s.srv) == 1; }, 5000));
    }
    // Runs the event loop on after the owner is gone, so that a callback still pending from the
    // download would fire here.
    spin(200);
    EXPECT_FALSE(slide->loaded());
}

// A load normally asks for the history at once, so an empty list shows that a null slide is turned
// away before that step. No server is started for this test.
TEST(LoadSlide, NoSlideNoDownloadNoHistory) {
    Loading l;
    l.join("http://127.0.0.1/quorvia/api/join", "");
    l.load(nullptr, "deck-1");
    EXPECT_TRUE(l.whiteboard->requests.empty());
}
