#pragma once
// nginx with its RTMP module on a free loopback port, for one test: an application "live" that
// records every published stream into the server's own folder.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class Nginx {
public:
    Nginx();
    ~Nginx();
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    // Listening, and still running.
    bool ready() const { return ready_ && proc_.state() == QProcess::Running; }
    QString uri(const QString& app = QStringLiteral("live")) const;
    // The file a published stream is recorded into.
    QString recorded(const QString& stream) const { return dir_.filePath("rec/" + stream + ".flv"); }
    QString dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QProcess proc_;
    quint16 port_ = 0;
    bool ready_ = false;
};
