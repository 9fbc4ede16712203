#pragma once
// Starts tests/fake/rtmp_server.py on a free loopback port for one test and stops it after; a
// test can make it send any message at any time through control().

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "support/TestPaths.h"
#include "support/Wait.h"

class FakeRtmpServer {
public:
    explicit FakeRtmpServer(const QJsonObject& script = {}) : FakeRtmpServer(QJsonDocument(script).toJson()) {}
    // The script as JSON text, for scripts whose member order matters (QJsonObject sorts).
    explicit FakeRtmpServer(const QByteArray& rawScript) {
        const QString script_ = dir_.filePath("script.json");
        QFile f(script_);
        f.open(QIODevice::WriteOnly);
        f.write(rawScript);
        f.close();
        log_ = dir_.filePath("log.jsonl");
        proc_.setProgram("python3");
        proc_.setArguments(
            {sourceDir() + "/tests/fake/rtmp_server.py", "--script", script_, "--log", log_, "--lifetime", "60"});
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start();
        proc_.waitForStarted(5000);
        while (proc_.state() == QProcess::Running && !proc_.canReadLine()) proc_.waitForReadyRead(100);
        const QByteArray line = proc_.readLine().trimmed();
        if (line.startsWith("PORT ")) port_ = line.mid(5).toInt();
    }
    ~FakeRtmpServer() {
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(3000)) {
            proc_.kill();
            proc_.waitForFinished(3000);
        }
    }
    int port() const { return port_; }
    // Runs an action, or a list of them (the script's ACTION form), on the link being served,
    // or right after the next connect reply when no client is connected yet.
    void control(const QJsonValue& actions) {
        const QByteArray line = actions.isArray() ? QJsonDocument(actions.toArray()).toJson(QJsonDocument::Compact)
                                                  : QJsonDocument(actions.toObject()).toJson(QJsonDocument::Compact);
        proc_.write(line + '\n');
        proc_.waitForBytesWritten(3000);
    }
    // A server message: onMessageFromServer(name, {"msg": the JSON text of msg}); a msg that is
    // a text already is sent as it stands (for texts that are not JSON).
    void sendMessage(const QString& name, const QJsonValue& msg) {
        control(QJsonObject{{"message", name}, {"msg", msg}});
    }
    // The same with a body of the test's own.
    void sendMessageBody(const QString& name, const QJsonValue& body) {
        control(QJsonObject{{"message", name}, {"body", body}});
    }
    QString uri(const QString& app = "conference/room1") const {
        return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(port_).arg(app);
    }
    // Every entry the server logged so far.
    QList<QJsonObject> log() const {
        QList<QJsonObject> out;
        QFile f(log_);
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty()) out << QJsonDocument::fromJson(line).object();
        return out;
    }
    // Logged commands of that name.
    QList<QJsonObject> commands(const QString& name) const {
        QList<QJsonObject> out;
        for (const auto& e : log())
            if (e["type"] == "command" && e["name"] == name) out << e;
        return out;
    }
    bool waitForCommand(const QString& name, int ms = 5000) const {
        return waitFor([&] { return !commands(name).isEmpty(); }, ms);
    }

private:
    QTemporaryDir dir_;
    QString log_;
    QProcess proc_;
    int port_ = 0;
};
