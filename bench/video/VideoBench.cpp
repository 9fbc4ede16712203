// The webcam player's cost per picture: FFmpeg's decoding through our tag reader, the copy of
// the planes into a QVideoFrame and its hand-over to a QVideoSink, for 320x240 and 640x480
// H.264, beside ffmpeg's own decoding of the same stream (one thread, -benchmark's user time)
// measured in the same run. Prints the ratio; --quick makes short streams for a smoke run.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVideoSink>
#include <cstdio>
#include <ctime>

#include "../../tests/video/FlvFile.h"
#include "qv/video/PictureDecoder.h"

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// ffmpeg's own decoding time (user seconds) of a file, on one thread, output thrown away.
double ffmpegSeconds(const QString& path) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("ffmpeg", {"-hide_banner", "-benchmark", "-threads", "1", "-i", path, "-f", "null", "-"});
    if (!p.waitForFinished(300000)) return -1;
    const QString out = QString::fromUtf8(p.readAll());
    const auto m = QRegularExpression(QStringLiteral("utime=([0-9.]+)s")).match(out);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains("--quick");
    const int seconds = quick ? 2 : 20;
    QTemporaryDir dir;
    int failures = 0;
    std::printf("%-10s %8s %14s %14s %8s\n", "size", "frames", "ours us/frame", "ffmpeg us/fr", "ratio");
    for (const QSize size : {QSize(320, 240), QSize(640, 480)}) {
        const QString path = dir.filePath(QStringLiteral("%1x%2.flv").arg(size.width()).arg(size.height()));
        if (!makeFlv(path, "h264", size.width(), size.height(), seconds, 25)) {
            std::fprintf(stderr, "ffmpeg could not make the stream\n");
            return 1;
        }
        const auto bodies = videoBodies(readFlvTags(path));
        QVideoSink sink;
        double best = 1e9;
        int frames = 0;
        // The best of three runs, as ffmpeg's figure is one warm run.
        for (int run = 0; run < 3; ++run) {
            qv::video::PictureDecoder decoder;
            frames = 0;
            const double start = threadSeconds();
            for (const auto& b : bodies) {
                for (const auto& f : decoder.decode(b)) {
                    sink.setVideoFrame(f);
                    ++frames;
                }
            }
            best = std::min(best, threadSeconds() - start);
        }
        const double theirs = ffmpegSeconds(path);
        if (frames == 0 || theirs <= 0) {
            std::fprintf(stderr, "no figure for %dx%d\n", size.width(), size.height());
            ++failures;
            continue;
        }
        const double ours = best / frames * 1e6, ref = theirs / frames * 1e6;
        std::printf("%4dx%-5d %8d %14.1f %14.1f %8.2f\n", size.width(), size.height(), frames, ours, ref, ours / ref);
    }
    return failures ? 1 : 0;
}
