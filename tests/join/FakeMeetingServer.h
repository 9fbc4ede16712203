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
#include <memory>

class FakeMeetingServer {
public:
    struct Options {
        QString scenario = QStringLiteral("ok");
        QString httpPort = QStringLiteral("0");   // "0" a free port, "off" no listener
        QString httpsPort = QStringLiteral("0");
        // Where the test CA and the server certificate are kept; made once per folder. Empty:
        // a folder of this server's own.
        QString tlsDir;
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

// Runs the event loop until pred() holds or timeoutMs pass; true when it holds.
bool waitFor(const std::function<bool()>& pred, int timeoutMs);

// Adds the server's CA to the fetchers' trusted certificates for the life of this object.
class TrustTestCa {
public:
    explicit TrustTestCa(const QString& caFile);
    ~TrustTestCa();
};

// Sets the fetchers' transfer time-out for the life of this object.
class FetchTimeout {
public:
    explicit FetchTimeout(int ms);
    ~FetchTimeout();

private:
    int previous_;
};

// Sets the fetchers' overall deadline for the life of this object.
class FetchDeadline {
public:
    explicit FetchDeadline(int ms);
    ~FetchDeadline();

private:
    int previous_;
};
