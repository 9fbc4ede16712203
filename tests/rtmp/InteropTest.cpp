// Interop with real peers on a free loopback port: nginx with its RTMP module as the server,
// ffmpeg as the other publisher and ffprobe as the judge of what we published.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "qv/rtmp/NetConnection.h"
#include "support/Nginx.h"
#include "support/Wait.h"

using namespace qv::rtmp;

namespace {
struct Tag {
    std::uint8_t type;
    std::uint32_t ts;
    QByteArray body;
};

// Walks the tags of an FLV file. A file that can't be opened gives an empty list, and a tag cut
// off at the end is left out, so a recording whose last tag is incomplete still yields the tags
// before it.
std::vector<Tag> readFlv(const QString& path) {
    QFile f(path);
    std::vector<Tag> tags;
    if (!f.open(QIODevice::ReadOnly)) return tags;
    const QByteArray d = f.readAll();
    // Skips the 9-byte file header and the 4-byte size field that comes before the first tag.
    qsizetype p = 9 + 4;
    // Reads n bytes, most significant first. It does no bounds check of its own; the loop
    // condition guarantees the 11 header bytes it reads.
    auto u = [&](qsizetype at, int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | quint8(d[at + i]);
        return v;
    };
    while (p + 11 <= d.size()) {
        const std::uint8_t type = quint8(d[p]);
        const std::uint32_t size = u(p + 1, 3);
        // FLV stores the low 24 bits of the time first and the top 8 bits in the byte after them:
        // 00 00 05 followed by 01 means 0x01000005.
        const std::uint32_t ts = u(p + 4, 3) | (std::uint32_t(quint8(d[p + 7])) << 24);
        if (p + 11 + size > d.size()) break;
        tags.push_back(Tag{type, ts, d.mid(p + 11, size)});
        // A tag is 11 header bytes, the body, and a 4-byte trailing size that is skipped without
        // being checked.
        p += 11 + size + 4;
    }
    return tags;
}

// Returns the exit code, or -1 when the program does not start within 5 seconds or runs longer
// than ms. In those cases out is left untouched.
int run(const QString& program, const QStringList& args, QByteArray* out = nullptr, int ms = 60000) {
    QProcess p;
    // Keeps error output apart, so that out holds nothing but what the program wrote to standard
    // output.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForStarted(5000)) return -1;
    while (p.state() != QProcess::NotRunning) {
        if (!waitFor([&] { return p.state() == QProcess::NotRunning; }, ms)) {
            p.kill();
            // The killed process is waited for because a QProcess must not be destroyed while its
            // program is still running.
            p.waitForFinished();
            return -1;
        }
    }
    if (out) *out = p.readAllStandardOutput();
    return p.exitCode();
}

struct Statuses {
    std::vector<QString> codes;
    bool has(const QString& c) const { return std::find(codes.begin(), codes.end(), c) != codes.end(); }
};
}  // namespace

TEST(Interop, NginxAcceptsOurConnectAndCreateStream) {
    Nginx nginx;
    ASSERT_TRUE(nginx.ready());
    NetConnection nc;
    // Pins the default: the connection offers AMF3 without being told to, and the test shows nginx
    // accepting that offer.
    ASSERT_EQ(nc.objectEncoding(), ObjectEncoding::Amf3);
    Statuses st;
    nc.status.add([&](const Value& v) { st.codes.push_back(v.member("code").toString()); });
    nc.connect(nginx.uri(), {Value::string("Ann"), Value::string("VIEWER"), Value::undefined(), Value::undefined(),
                             Value::boolean(true), Value::undefined(), Value::undefined(), Value::boolean(false),
                             Value::boolean(false)});
    ASSERT_TRUE(waitFor([&] { return !st.codes.empty(); }));
    EXPECT_EQ(st.codes[0], "NetConnection.Connect.Success");
    auto s = nc.createStream();
    // The stream object exists at once, but its id comes with the server's reply, so it can't be
    // read before ready().
    ASSERT_TRUE(waitFor([&] { return s->ready(); }));
    // Message stream 0 belongs to the connection itself, so a created stream has to be 1 or
    // higher.
    EXPECT_GE(s->id(), 1u);
}

// Each case is a round trip: ffmpeg encodes a source file, its tags are published through our
// stream, nginx records them, and ffprobe names the codecs in the recording.
TEST(Interop, PublishedTagsReadBackWithTheirCodecs) {
    struct Case {
        const char* stream;
        QStringList encode;
        QStringList codecs;  // as ffprobe names them, sorted
    };
    const std::vector<Case> cases = {
        {"speexh264",
         {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "libspeex"},
         {"h264", "speex"}},
        {"nellysorenson", {"-c:v", "flv", "-c:a", "nellymoser"}, {"flv1", "nellymoser"}},
    };
    Nginx nginx;
    ASSERT_TRUE(nginx.ready());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stream);
        // A link of its own per case: nginx keeps codec headers per link and stream id.
        NetConnection nc;
        Statuses st;
        nc.status.add([&](const Value& v) { st.codes.push_back(v.member("code").toString()); });
        nc.connect(nginx.uri(), {});
        ASSERT_TRUE(waitFor([&] { return !st.codes.empty(); }));
        ASSERT_EQ(st.codes[0], "NetConnection.Connect.Success");
        const QString src = nginx.dir() + "/" + c.stream + "-source.flv";
        QStringList args = {"-hide_banner", "-loglevel", "error", "-y",
                            "-f",           "lavfi",     "-i",    "testsrc=size=160x120:rate=10",
                            "-f",           "lavfi",     "-i",    "sine=frequency=440:sample_rate=16000",
                            "-t",           "2",         "-ar",   "16000",
                            "-ac",          "1"};
        args << c.encode << src;
        ASSERT_EQ(run("ffmpeg", args), 0);
        const auto tags = readFlv(src);
        // Two seconds at 10 frames a second give about 20 video tags alone, so 10 is a low bar
        // that still catches an empty or unreadable source.
        ASSERT_GT(tags.size(), 10u);

        auto s = nc.createStream();
        std::vector<QString> codes;
        s->status.add([&](const Value& v) { codes.push_back(v.member("code").toString()); });
        s->publish(c.stream, "live");
        // Media is held back until the server has confirmed the publish.
        ASSERT_TRUE(waitFor([&] { return !codes.empty(); }));
        ASSERT_EQ(codes[0], "NetStream.Publish.Start");
        int media = 0;
        for (const auto& t : tags) {
            // Script-data tags have another type and are neither sent nor counted. The source
            // times are passed on as they are, but the tags go out in one burst rather than at
            // playing speed.
            if (t.type == 8) s->sendAudio(t.ts, t.body), ++media;
            if (t.type == 9) s->sendVideo(t.ts, t.body), ++media;
        }
        spin(300);
        s->close();
        const QString rec = nginx.recorded(c.stream);
        // nginx writes the file in its own process, so its size is polled. A new QFileInfo is
        // built on each try because an existing one may answer from its cache.
        ASSERT_TRUE(waitFor([&] { return QFileInfo(rec).size() > 1000; }));
        spin(300);
        QByteArray out;
        ASSERT_EQ(run("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", rec}, &out),
                  0);
        QStringList got = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
        // The csv output can leave a trailing comma or a carriage return on the names, which would
        // break the comparison.
        for (auto& g : got) g = g.trimmed().remove(',');
        // The order of the streams in the recording does not matter here; the expected lists are
        // sorted the same way.
        got.sort();
        EXPECT_EQ(got, c.codecs);
        // Two missing tags are tolerated. The count takes in every tag type in the recording,
        // including any script data nginx adds.
        EXPECT_GE(readFlv(rec).size(), static_cast<std::size_t>(media) - 2);
    }
}

TEST(Interop, PlaysWhatFfmpegPublishesUntilItIsKilled) {
    Nginx nginx;
    ASSERT_TRUE(nginx.ready());
    NetConnection nc;
    Statuses st;
    nc.status.add([&](const Value& v) { st.codes.push_back(v.member("code").toString()); });
    nc.connect(nginx.uri(), {});
    ASSERT_TRUE(waitFor([&] { return !st.codes.empty(); }));
    ASSERT_EQ(st.codes[0], "NetConnection.Connect.Success");

    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "-re" makes ffmpeg send at playing speed, so the 60-second source is still being published
    // when it is killed further down.
    ffmpeg.start("ffmpeg", {"-hide_banner",
                            "-loglevel",
                            "error",
                            "-re",
                            "-f",
                            "lavfi",
                            "-i",
                            "testsrc=size=160x120:rate=10",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=frequency=440:sample_rate=16000",
                            "-t",
                            "60",
                            "-c:v",
                            "flv",
                            "-c:a",
                            "nellymoser",
                            "-ar",
                            "16000",
                            "-ac",
                            "1",
                            "-f",
                            "flv",
                            nginx.uri("live/cam")});
    ASSERT_TRUE(ffmpeg.waitForStarted(5000));

    auto s = nc.createStream();
    std::vector<QString> codes;
    int audio = 0, video = 0, wrongCodec = 0;
    s->status.add([&](const Value& v) { codes.push_back(v.member("code").toString()); });
    s->audio.add([&](std::uint32_t, const QByteArray& b) {
        ++audio;
        // The upper four bits of an audio body's first byte are the codec. The empty check comes
        // first because b[0] needs a byte to read.
        if (b.isEmpty() || (quint8(b[0]) >> 4) != 4) ++wrongCodec;  // Nellymoser 16 kHz
    });
    s->video.add([&](std::uint32_t, const QByteArray& b) {
        ++video;
        // The codec is in the lower four bits; the upper four tell the frame type, so a key frame
        // 0x12 and an inter frame 0x22 both pass.
        if (b.isEmpty() || (quint8(b[0]) & 0x0F) != 2) ++wrongCodec;  // Sorenson H.263
    });
    // Give ffmpeg time to start publishing, so that play finds the stream.
    spin(1000);
    s->setBufferTime(100);
    s->play("cam");
    // Ten video frames are about one second of the source; the 15-second limit leaves room for a
    // slow start.
    ASSERT_TRUE(waitFor([&] { return audio >= 10 && video >= 10; }, 15000)) << audio << " " << video;
    EXPECT_EQ(wrongCodec, 0);
    EXPECT_NE(std::find(codes.begin(), codes.end(), "NetStream.Play.Start"), codes.end());

    // Killing ffmpeg gives it no chance to end its stream properly, so the notice awaited below
    // has to come from the server noticing the lost publisher.
    ffmpeg.kill();
    ffmpeg.waitForFinished(5000);
    EXPECT_TRUE(waitFor(
        [&] { return std::find(codes.begin(), codes.end(), "NetStream.Play.UnpublishNotify") != codes.end(); }, 10000))
        << QStringList(codes.begin(), codes.end()).join(",").toStdString();
    // Losing the publisher ends what is being played, not our connection.
    EXPECT_TRUE(nc.connected());
}
