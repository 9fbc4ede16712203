#pragma once
// Test media: ffmpeg encodes a test pattern into an FLV file at test time, and the file's video
// tag bodies are read back as RTMP would carry them.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

struct FlvTag {
    std::uint8_t type;
    std::uint32_t timestamp;
    QByteArray body;
};

// Every tag of an FLV file, in order; empty when the file is not FLV.
inline std::vector<FlvTag> readFlvTags(const QString& path) {
    std::vector<FlvTag> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QByteArray d = f.readAll();
    if (d.size() < 13 || !d.startsWith("FLV")) return out;
    const auto u8 = [&](qsizetype i) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(d[i])); };
    qsizetype at = u8(5) << 24 | u8(6) << 16 | u8(7) << 8 | u8(8);
    at += 4;
    while (at + 11 <= d.size()) {
        const std::uint32_t size = u8(at + 1) << 16 | u8(at + 2) << 8 | u8(at + 3);
        const std::uint32_t ts = (u8(at + 4) << 16 | u8(at + 5) << 8 | u8(at + 6)) | u8(at + 7) << 24;
        if (at + 11 + qsizetype(size) > d.size()) break;
        out.push_back({static_cast<std::uint8_t>(u8(at)), ts, d.mid(at + 11, size)});
        at += 11 + size + 4;
    }
    return out;
}

inline std::vector<QByteArray> videoBodies(const std::vector<FlvTag>& tags) {
    std::vector<QByteArray> out;
    for (const auto& t : tags)
        if (t.type == 9) out.push_back(t.body);
    return out;
}

// ffmpeg's arguments for a video codec of the webcams: "h264" or "flv1".
inline QStringList encoderArgs(const QString& codec) {
    if (codec == "h264")
        return {"-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "10", "-pix_fmt", "yuv420p"};
    return {"-c:v", "flv", "-g", "10"};
}

// Encodes seconds of testsrc at a size into an FLV file; true when ffmpeg succeeded.
inline bool makeFlv(const QString& path, const QString& codec, int width, int height, int seconds, int fps = 15) {
    QStringList args{"-hide_banner", "-loglevel",
                     "error",        "-y",
                     "-f",           "lavfi",
                     "-i",           QStringLiteral("testsrc=size=%1x%2:rate=%3").arg(width).arg(height).arg(fps),
                     "-t",           QString::number(seconds)};
    args += encoderArgs(codec);
    args += {"-an", "-f", "flv", path};
    QProcess p;
    p.start("ffmpeg", args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
