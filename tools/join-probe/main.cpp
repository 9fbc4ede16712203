// join-probe JOIN_URL [--timeout S] [--ca FILE]
// Runs the client's join sequence on a link, then opens the conference link and waits for the
// client's user id. Prints one JSON line; no token, cookie or authentication token is printed.

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "AppConfig.h"
#include "core/connection/DisconnectUserSignal.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/services/ILoginService.h"
#include "core/util/URLFetcher.h"
#include "model/Config.h"
#include "model/IConferenceParameters.h"
#include "qv/di/Context.h"

namespace {

void print(const QJsonObject& out) {
    // The byte array from toJson() is a temporary that lives until the end of this statement, so
    // constData() stays valid for the whole printf.
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    // stdout is usually block-buffered when it is piped, so the flush hands the line to a waiting
    // reader at once.
    std::fflush(stdout);
}

// For bad arguments, found before a probe exists. The exit code 2 sets these apart from a join
// that was tried and failed, which ends with 1.
int refuse(const QString& reason) {
    print({{"joined", false}, {"reason", reason}});
    return 2;
}

// The conference parameters as loaded, less the authentication token.
QJsonObject describe(const IConferenceParameters& p) {
    // The fields are listed by hand, so a parameter added to the interface stays out of the output
    // until it is named here. Keep the authentication token off this list.
    return {{"meetingName", p.meetingName()},
            {"meetingID", p.meetingID()},
            {"conference", p.conference()},
            {"username", p.username()},
            {"role", p.role()},
            {"room", p.room()},
            {"webvoiceconf", p.webvoiceconf()},
            {"voicebridge", p.voicebridge()},
            {"welcome", p.welcome()},
            {"externUserID", p.externUserID()},
            {"internalUserID", p.internalUserID()},
            {"record", p.record()},
            {"guest", p.guest()},
            {"serverIsZelto", p.serverIsZelto()},
            {"metadata", QJsonObject::fromVariantMap(p.metadata())}};
}

// One probe: each outcome ends it once.
class Probe {
public:
    // Keeps a reference, so the context must outlive the probe.
    explicit Probe(qv::di::Context& ctx) : ctx_(ctx) {}

    // Control runs through signals: load() begins the join, a successful join fills parameters_
    // and calls openConference(), and the connection's own signals then lead to finish(). A
    // disconnect code or a failed join goes to finish() directly.
    void start(const QString& link) {
        auto& in = ctx_.injector();
        login_ = in.get<ILoginService>();
        parameters_ = in.get<IConferenceParameters>();
        // The listeners are attached before load(), so a signal raised while load() is still
        // running is not missed.
        in.get<DisconnectUserSignal>()->add([this](int code) { finish(false, "disconnect:" + QString::number(code)); });
        login_->successGetConfigSignal().add([this](const std::shared_ptr<Config>& c) { config_ = c; });
        login_->unsuccessJoinedSignal().add([this](const QString& reason) { finish(false, reason); });
        login_->successJoinedSignal().add([this](const QJsonObject& response, const QString& version) {
            version_ = version;
            // The response must be loaded before the conference opens, because connect() is given
            // this same parameters object.
            parameters_->load(response);
            openConference();
        });
        login_->load(link);
    }

    // Reached from the login, disconnect and connection signals and from the timeout in main. The
    // first call decides the result; later ones return at once, so one JSON line is printed.
    // Passing true requires conference_ and parameters_ to be set, which holds because only
    // successConnected does so.
    void finish(bool joined, const QString& reason = {}) {
        if (done_) return;
        // Set before disconnect(), so that a signal raised while disconnecting cannot enter
        // finish() again and report a second outcome.
        done_ = true;
        // Still null when the probe ends before the join succeeded, for instance on an early
        // timeout.
        if (conference_) conference_->disconnect(true);
        QJsonObject out{{"joined", joined}};
        if (joined) {
            out["version"] = version_;
            out["conference"] = describe(*parameters_);
            out["userId"] = conference_->userId();
        } else {
            out["reason"] = reason;
        }
        print(out);
        QCoreApplication::exit(joined ? 0 : 1);
    }

private:
    void openConference() {
        conference_ = ctx_.injector().get<IQuorviaConnection>();
        // Without a config from successGetConfigSignal the URI is an empty string rather than a
        // null dereference.
        conference_->setUri(config_ ? config_->application().uri : QString());
        // As in start(), the handlers go on before the call that can trigger them.
        conference_->successConnected().add([this] { finish(true); });
        conference_->unsuccessConnected().add([this](const QString&) { finish(false, "connectionFailed"); });
        conference_->connect(parameters_);
    }

    qv::di::Context& ctx_;
    std::shared_ptr<ILoginService> login_;
    std::shared_ptr<IConferenceParameters> parameters_;
    // Null until openConference() runs.
    std::shared_ptr<IQuorviaConnection> conference_;
    std::shared_ptr<Config> config_;
    QString version_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString link, caFile;
    double timeoutSeconds = 60;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--timeout" || a == "--ca") {
            if (i + 1 >= args.size()) return refuse(a + " needs a value");
            // The index moves past the value, so the loop does not read it again as a link or an
            // option. A value that itself starts with "--" is accepted as it stands.
            const QString v = args[++i];
            if (a == "--ca") {
                caFile = v;
            } else {
                bool ok = false;
                timeoutSeconds = v.toDouble(&ok);
                // Written as a negated comparison so that NaN is turned away too, since every
                // comparison with NaN is false. 0 is refused and 3600 is allowed.
                if (!ok || !(timeoutSeconds > 0) || timeoutSeconds > 3600)
                    return refuse("--timeout takes seconds from 0 to 3600");
            }
        } else if (a.startsWith("--")) {
            return refuse("unknown option " + a);
        } else if (link.isEmpty()) {
            link = a;
        } else {
            return refuse("usage: join-probe JOIN_URL [--timeout S] [--ca FILE]");
        }
    }
    if (link.isEmpty()) return refuse("usage: join-probe JOIN_URL [--timeout S] [--ca FILE]");

    if (!caFile.isEmpty()) {
        // Trusted for this run only, beside the system's authorities.
        const auto certs = QSslCertificate::fromPath(caFile, QSsl::Pem);
        // A missing file and a file without PEM certificates both give an empty list, so they
        // share this refusal.
        if (certs.isEmpty()) return refuse("no certificate in " + caFile);
        // Added to the shared fetcher settings before the context and the probe exist, so the
        // first request of the join already finds them.
        URLFetcher::settings().extraCaCertificates += certs;
    }

    qv::di::Context ctx;
    ctx.install<AppConfig>();
    // No device here: the shell's runtime is the stand-in, which opens nothing.
    ctx.injector().mapShared<IRuntime, FakeRuntime>();
    ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
    ctx.start();
    Probe probe(ctx);
    // Armed before the probe starts, so the limit covers the whole sequence. 2.5 seconds becomes
    // 2500 ms, and the largest value, 3,600,000 ms, fits an int.
    QTimer::singleShot(int(timeoutSeconds * 1000), [&] { probe.finish(false, QStringLiteral("timeout")); });
    // Deferred until the event loop runs: QCoreApplication::exit() has no effect before exec(), so
    // a join that failed at once inside a direct call would leave the tool waiting.
    QTimer::singleShot(0, [&] { probe.start(link); });
    return app.exec();
}
