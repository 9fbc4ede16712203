#pragma once
// Runs one of the fake meeting servers of tests/fake for one test and reads its log:
// meeting_http.py (the HTTP join side) or meeting.py (the whole meeting, with its RTMP
// applications).

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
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
        // The server's file in tests/fake, and arguments of its own (meeting.py: "--rtmp-port",
        // "--set", ...).
        QString script = QStringLiteral("meeting_http.py");
        QStringList extraArgs;
    };

    explicit FakeMeetingServer(const Options& options);
    ~FakeMeetingServer();

    bool started() const { return started_; }
    const QString& error() const { return error_; }
    int httpPort() const { return httpPort_; }
    int httpsPort() const { return httpsPort_; }
    int rtmpPort() const { return rtmpPort_; }
    // The join link that meeting.py offers.
    QString joinLink() const { return joinLink_; }
    QString caFile() const { return caFile_; }

    // Every record so far, in order. HTTP requests: scheme, port, method, path, query, cookies,
    // user_agent; meeting.py adds "kind" ("http" or "rtmp") and, for RTMP, app, name and args.
    QJsonArray requests() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    bool started_ = false;
    QString error_;
    int httpPort_ = 0;
    int httpsPort_ = 0;
    int rtmpPort_ = 0;
    QString joinLink_;
    QString caFile_;
};
