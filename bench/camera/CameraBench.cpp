// The camera encoder's time per frame at each usual profile size, beside ffmpeg's own libx264
// encode of the same frames with the same settings measured in the same run (its -benchmark
// real time), as a ratio; and the bitrate published for a bandwidth-capped profile against the
// profile's bandwidth.
//   camera_bench [frames]   (default 150 frames a size)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/VideoProfile.h"
#include "core/camera/EncoderSettings.h"
#include "core/camera/SyntheticCamera.h"
#include "core/camera/VideoEncoder.h"

namespace {
// Builds one VideoProfile per size, turns it into EncoderSettings, and feeds synthetic frames
// through VideoEncoder in two passes. The first pass writes the frames to a raw file as well, so
// that ffmpeg encodes the very same pixels under the same settings, and compares time per frame.
// The second pass takes no time at all: it counts encoded bytes over the stream's own duration and
// compares that rate with the bandwidth. The exit status reflects the ffmpeg reference alone; a
// high bitrate ratio is printed but fails nothing.
struct Size {
    int w, h, fps, bandwidth, picture;
};

// One profile and level serve every size here: 1280x720 is 3600 macroblocks, and at 30 fps that
// makes 108000 a second, exactly the ceiling of H.264 level 3.1. A larger size or rate would need
// another level.
VideoProfile profileFor(const Size& s, int keyint) {
    VideoProfile::Fields f;
    f.id = QStringLiteral("%1x%2").arg(s.w).arg(s.h);
    f.width = s.w;
    f.height = s.h;
    f.modeFps = s.fps;
    f.keyFrameInterval = keyint;
    f.qualityBandwidth = s.bandwidth;
    f.qualityPicture = s.picture;
    f.h264Profile = QStringLiteral("main");
    f.h264Level = QStringLiteral("3.1");
    return VideoProfile(f);
}

// All frames are held in memory at once, so drawing them stays out of the timed loop. The last
// argument flips every 30 frames.
std::vector<std::shared_ptr<VideoFrame>> frames(const Size& s, int n) {
    std::vector<std::shared_ptr<VideoFrame>> out;
    for (int i = 0; i < n; ++i) out.push_back(SyntheticCamera::pattern(s.w, s.h, i, i % 60 < 30));
    return out;
}

// Seconds per frame of ffmpeg's own encode, from its -benchmark real time; < 0 on failure.
double ffmpegPerFrame(const QString& raw, const Size& s, const EncoderSettings& e, int n) {
    // Raw video has no header, so the format, size and rate must come before -i to describe the
    // input. The level is stored as ten times its value: 31 is passed as "3.1".
    QStringList args = {"-hide_banner",
                        "-nostdin",
                        "-benchmark",
                        "-f",
                        "rawvideo",
                        "-pix_fmt",
                        "yuv420p",
                        "-s",
                        QStringLiteral("%1x%2").arg(s.w).arg(s.h),
                        "-r",
                        QString::number(s.fps),
                        "-i",
                        raw,
                        "-c:v",
                        "libx264",
                        "-preset",
                        "veryfast",
                        "-tune",
                        "zerolatency",
                        "-bf",
                        "0",
                        "-g",
                        QString::number(e.keyFrameInterval),
                        "-profile:v",
                        e.h264Profile,
                        "-level",
                        QString::number(e.h264Level / 10.0, 'f', 1)};
    // A positive bitrate selects rate control by target; otherwise the constant quality factor is
    // used. The cap below is added in either mode.
    if (e.bitrate > 0)
        args << "-b:v" << QString::number(e.bitrate);
    else
        args << "-crf" << QString::number(e.crf, 'f', 2);
    if (e.maxRate > 0) args << "-maxrate" << QString::number(e.maxRate) << "-bufsize" << QString::number(e.bufferSize);
    // The null muxer discards the encoded stream, so no output file is written during the
    // measurement.
    args << "-f"
         << "null"
         << "-";
    QProcess p;
    // ffmpeg reports its benchmark line on stderr, which readAll() would miss without merging the
    // channels.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("ffmpeg", args);
    // The wait gives up after 300 seconds, and also fails when ffmpeg cannot be started.
    if (!p.waitForFinished(300000) || p.exitCode() != 0) return -1;
    // The real time covers the whole run, hence the division: rtime=0.450s over 150 frames gives
    // 0.003 s a frame.
    const auto m = QRegularExpression("rtime=([0-9.]+)s").match(QString::fromUtf8(p.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / n : -1;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0 and is raised to 5, so the divisions by n below are never
    // by zero.
    const int n = argc > 1 ? std::max(5, std::atoi(argv[1])) : 150;
    QTemporaryDir dir;
    const std::vector<Size> sizes = {
        {160, 120, 15, 0, 90}, {320, 240, 15, 0, 90}, {640, 480, 15, 0, 90}, {1280, 720, 30, 0, 90}};
    int failures = 0;
    for (const Size& s : sizes) {
        const auto profile = profileFor(s, 30);
        const auto settings = EncoderSettings::from({s.w, s.h, s.fps}, {s.bandwidth, s.picture}, profile);
        const auto pics = frames(s, n);
        const QString raw = dir.filePath(QStringLiteral("%1x%2.yuv").arg(s.w).arg(s.h));
        QFile f(raw);
        f.open(QIODevice::WriteOnly);
        // Frames go back to back with no separator; ffmpeg splits them by size alone. The file
        // must be closed before ffmpeg reads it, so that buffered data is on disk.
        for (const auto& p : pics) f.write(p->data);
        f.close();

        VideoEncoder enc;
        enc.open(settings);
        // Started after open(), so setting up the encoder is not counted.
        QElapsedTimer t;
        t.start();
        qint64 bytes = 0;
        // Timestamps are milliseconds computed from the frame index, so rounding does not add up:
        // at 15 fps they run 0, 66, 133, 200.
        for (int i = 0; i < n; ++i)
            for (const auto& tag : enc.encode(*pics[i], qint64(i) * 1000 / s.fps)) bytes += tag.body.size();
        // Flushing inside the timed span charges the encoder for frames it may still hold back.
        for (const auto& tag : enc.flush()) bytes += tag.body.size();
        const double ours = t.nsecsElapsed() / 1e9 / n;
        const double theirs = ffmpegPerFrame(raw, s, settings, n);
        // Without a reference the ratio prints as 0.00, and the count makes the exit status 1.
        if (theirs <= 0) ++failures;
        std::printf("encode %4dx%-4d @%2d fps  ours_ms_per_frame %.3f  ffmpeg_libx264_ms_per_frame %.3f  ratio %.2f\n",
                    s.w, s.h, s.fps, ours * 1000, theirs * 1000, theirs > 0 ? ours / theirs : 0.0);
    }

    // Bandwidth-capped profiles: what the encoder publishes against what the profile allows.
    const std::vector<Size> capped = {{320, 240, 15, 16384, 0}, {640, 480, 15, 40000, 0}, {640, 480, 15, 40000, 90}};
    for (const Size& s : capped) {
        const auto profile = profileFor(s, 15);
        VideoEncoder enc;
        enc.open(EncoderSettings::from({s.w, s.h, s.fps}, {s.bandwidth, s.picture}, profile));
        qint64 bytes = 0;
        // At least ten seconds of video, whatever the argument, so a short run does not judge the
        // rate on a few frames.
        const int count = std::max(n, 10 * s.fps);
        for (int i = 0; i < count; ++i) {
            // A busier picture than the pattern alone: noise over it, so the cap has work.
            auto pic = SyntheticCamera::pattern(s.w, s.h, i, true);
            auto* y = reinterpret_cast<uchar*>(pic->data.data());
            // The first w*h bytes are the luma plane; every seventh sample is overwritten. In
            // frame 0, k = 7 gives 18581050327, which shifted right by 24 is 1107, and its low
            // byte is 83.
            for (qsizetype k = 0; k < qsizetype(s.w) * s.h; k += 7) y[k] = uchar((k * 2654435761u + i * 40503u) >> 24);
            for (const auto& tag : enc.encode(*pic, qint64(i) * 1000 / s.fps)) bytes += tag.body.size();
        }
        // Stream time, not wall time: 150 frames at 15 fps are 10 s, so 163840 bytes against a
        // bandwidth of 16384 B/s give a ratio of 1.00.
        const double seconds = double(count) / s.fps;
        const double published = bytes / seconds;
        std::printf("bitrate %4dx%-4d bandwidth %6d B/s picture %3d  published_B_per_s %.0f  ratio %.2f\n", s.w, s.h,
                    s.bandwidth, s.picture, published, published / s.bandwidth);
    }
    return failures ? 1 : 0;
}
