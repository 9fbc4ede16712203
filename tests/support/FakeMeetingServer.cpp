/*
 * Runs a Python script as a child process and learns its ports, CA file and join link from one
 * line of JSON on its standard output. The constructor blocks until that line arrives or the
 * attempt fails, so a test checks started() first and finds the reason for a failure in error().
 * Requests come back another way, through a log file in the temporary folder that requests() reads
 * afresh on each call.
 */
#include "support/FakeMeetingServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>

#include "support/TestPaths.h"

FakeMeetingServer::FakeMeetingServer(const Options& options) {
    const QString script = sourceDir() + QStringLiteral("/tests/fake/") + options.script;
    QStringList args{script,
                     QStringLiteral("--scenario"),
                     options.scenario,
                     QStringLiteral("--log"),
                     dir_.filePath(QStringLiteral("requests.json")),
                     QStringLiteral("--http-port"),
                     options.httpPort,
                     QStringLiteral("--https-port"),
                     options.httpsPort,
                     QStringLiteral("--tls-dir"),
                     options.tlsDir.isEmpty() ? dir_.filePath(QStringLiteral("tls")) : options.tlsDir};
    if (!options.slidesDir.isEmpty()) args << QStringLiteral("--slides-dir") << options.slidesDir;
    args += options.extraArgs;
    // Errors go to the test's own output, which keeps them out of the ready line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("python3"), args);
    if (!process_.waitForStarted(10000)) {
        error_ = QStringLiteral("python3 did not start");
        return;
    }
    // Waits in slices of 200 ms, 20 seconds in all, and stops early once the script has exited.
    QDeadlineTimer deadline(20000);
    while (!process_.canReadLine() && !deadline.hasExpired() && process_.state() == QProcess::Running)
        process_.waitForReadyRead(200);
    if (!process_.canReadLine()) {
        error_ = QStringLiteral("the fake server did not report ready");
        return;
    }
    const QJsonObject ready = QJsonDocument::fromJson(process_.readLine()).object();
    // A key missing from the line reads as 0 or an empty string.
    httpPort_ = ready.value(QStringLiteral("http")).toInt();
    httpsPort_ = ready.value(QStringLiteral("https")).toInt();
    caFile_ = ready.value(QStringLiteral("ca")).toString();
    rtmpPort_ = ready.value(QStringLiteral("rtmp")).toInt();
    joinLink_ = ready.value(QStringLiteral("join")).toString();
    started_ = true;
}

FakeMeetingServer::~FakeMeetingServer() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
}

QJsonArray FakeMeetingServer::requests() const {
    QFile f(dir_.filePath(QStringLiteral("requests.json")));
    // Before the log exists the answer is an empty array, the same as for no requests.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).array();
}
