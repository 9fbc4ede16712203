/*
 * Runs ffmpeg from construction until stop(), which the destructor also calls, so the stream never
 * outlives the object.
 */
#pragma once
// An ffmpeg that publishes a live test pattern into an RTMP address until it is stopped.

#include <QProcess>
#include <QString>

#include "FlvFile.h"

class Publisher {
public:
    Publisher(const QString& url, const QString& codec, int width, int height, const QString& pattern = "testsrc") {
        // -re paces the pattern at its 15 frames a second instead of encoding flat out; -t ends it
        // after 120 seconds.
        QStringList args{"-hide_banner", "-loglevel",
                         "error",        "-re",
                         "-f",           "lavfi",
                         "-i",           QStringLiteral("%1=size=%2x%3:rate=15").arg(pattern).arg(width).arg(height),
                         "-t",           "120"};
        args += encoderArgs(codec);
        args += {"-an", "-f", "flv", url};
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start("ffmpeg", args);
        // Waits for the process only, not the RTMP connection; a failed start shows as running()
        // being false.
        proc_.waitForStarted(5000);
    }
    ~Publisher() { stop(); }
    bool running() const { return proc_.state() == QProcess::Running; }
    void stop() {
        if (proc_.state() == QProcess::NotRunning) return;
        proc_.kill();
        proc_.waitForFinished(5000);
    }

private:
    QProcess proc_;
};
