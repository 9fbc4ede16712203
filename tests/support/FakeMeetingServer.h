#pragma once
// Runs tests/fake/meeting_http.py for one test and reads its request log.

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FakeMeetingServer {
public:
    struct Options {
        QString scenario = QStringLiteral("ok");
        QString httpPort = QStringLiteral("0");  // "0" a free port, "off" no listener
        QString httpsPort = QStringLiteral("0");
        // Where the test CA and the server certificate are kept; made once per folder. Empty:
        // a folder of this server's own.
        QString tlsDir;
        // A folder of slide folders (each with a document.swf) served as slide documents.
        QString slidesDir;
    };

    explicit FakeMeetingServer(const Options& options);
    ~FakeMeetingServer();

    bool started() const { return started_; }
    const QString& error() const { return error_; }
    int httpPort() const { return httpPort_; }
    int httpsPort() const { return httpsPort_; }
    QString caFile() const { return caFile_; }

    // Every request so far, in order: scheme, port, method, path, query, cookies, user_agent.
    QJsonArray requests() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    bool started_ = false;
    QString error_;
    int httpPort_ = 0;
    int httpsPort_ = 0;
    QString caFile_;
};
