// Publishing the test-pattern camera through the whole wiring to nginx with its RTMP module,
// which records what it receives; ffprobe reads the recording back.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "CameraFixture.h"
#include "core/camera/CameraPublisher.h"
#include "core/connection/VideoConnection.h"
#include "support/Nginx.h"
#include "support/Wait.h"

namespace {
// What ffprobe reports for the first video stream. The defaults remain when it gives no answer, so
// a failed run shows up as an empty codec and zero frames.
struct Probe {
    QString codec;
    int width = 0, height = 0;
    QString frameRate;
    int frames = 0;
};

// Has ffprobe decode the whole file to count its frames, then reads its key=value lines. If it
// does not start, or runs longer than 30 seconds, the empty Probe comes back and the caller's
// checks fail.
Probe probe(const QString& file) {
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                        "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of", "default=nw=1", file});
    Probe r;
    if (!p.waitForFinished(30000)) return r;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QString k = line.section('=', 0, 0), v = line.section('=', 1).trimmed();
        if (k == "codec_name") r.codec = v;
        if (k == "width") r.width = v.toInt();
        if (k == "height") r.height = v.toInt();
        if (k == "r_frame_rate") r.frameRate = v;
        if (k == "nb_read_frames") r.frames = v.toInt();
    }
    return r;
}
}  // namespace

TEST(CameraInterop, PublishedStreamsReadBackWithNamePrefixSizeRateAndCodec) {
    struct Case {
        const char* what;
        bool zelto;
        QString profile;
        QString prefix;
        Probe expected;
    };
    // The low profile is 160x120. With a stored rotation of 90, Zelto publishes it as 120x160
    // under a rotate_right/ prefix, while the other server keeps size and name. The frame count is
    // left at 0 here, since it is checked against a minimum instead.
    const std::vector<Case> cases = {
        {"Zelto, rotation 90", true, "low", "rotate_right/", {"h264", 120, 160, "10/1"}},
        {"other server, rotation 90", false, "low", "", {"h264", 160, 120, "10/1"}},
        {"Sorenson profile", false, "sorenson", "", {"flv1", 176, 144, "10/1"}},
    };
    Nginx nginx;
    ASSERT_TRUE(nginx.ready());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CameraWorld w(c.zelto);
        // Must precede joined(), after which the stored quality and rotation are expected to be in
        // effect.
        w.store->values = {{"cameraQuality", c.profile}, {"cameraRotation", 90}};
        w.joined();
        bool up = false;
        // Added before connect() so that the success signal cannot be missed.
        w.video->successConnected().add([&] { up = true; });
        w.video->setUri(nginx.uri());
        w.video->connect();
        ASSERT_TRUE(waitFor([&] { return up; }, 10000));
        w.share(true);
        const QString name = w.lastSharedName();
        EXPECT_TRUE(QRegularExpression("^" + c.profile + "-w_1-\\d{13}$").match(name).hasMatch()) << name.toStdString();
        auto* vc = dynamic_cast<VideoConnection*>(w.video.get());
        // The publisher may still be null, so it is looked up anew on each poll. Twenty sent
        // frames leave room above the 15 that must decode.
        ASSERT_TRUE(waitFor([&] { return vc->publisher() && vc->publisher()->framesSent() >= 20; }, 15000));
        w.echo(name);
        w.share(false);
        // nginx names the recording by the publish name with its "/" escaped.
        const QString rec = nginx.recorded(QString(c.prefix + name).replace("/", "%2F"));
        // QFileInfo gives size 0 for a missing file, so this waits for both creation and content;
        // the pause after it lets the end of the recording reach the disk.
        ASSERT_TRUE(waitFor([&] { return QFileInfo(rec).size() > 500; }, 10000)) << rec.toStdString();
        spin(500);
        const Probe got = probe(rec);
        EXPECT_EQ(got.codec, c.expected.codec);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        EXPECT_EQ(got.frameRate, c.expected.frameRate);
        EXPECT_GE(got.frames, 15) << "the frames decode";
        // Rules out a recording under the rotated name when no prefix is expected.
        if (c.prefix.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(nginx.recorded("rotate_right%2F" + name)));
        }
        w.video->disconnect(true);
    }
}

// Shares and stops twice on one connection, front camera first and then back, and expects a
// readable recording from each round.
TEST(CameraInterop, AStopRemakesTheStreamForTheNextPublish) {
    Nginx nginx;
    ASSERT_TRUE(nginx.ready());
    CameraWorld w;
    w.joined();
    bool up = false;
    w.video->successConnected().add([&] { up = true; });
    w.video->setUri(nginx.uri());
    w.video->connect();
    ASSERT_TRUE(waitFor([&] { return up; }, 10000));
    auto* vc = dynamic_cast<VideoConnection*>(w.video.get());
    QStringList names;
    for (int round = 0; round < 2; ++round) {
        w.share(true, round ? CameraPosition::BACK : CameraPosition::FRONT);
        names << w.lastSharedName();
        ASSERT_TRUE(waitFor([&] { return vc->publisher() && vc->publisher()->framesSent() >= 10; }, 15000));
        w.echo(names.back());
        w.share(false);
        // Clears the user's stream, so the next round starts from a user who is not sharing.
        w.echo(QString());
    }
    // With equal names the loop below would check one recording twice and miss a failed second
    // publish.
    ASSERT_NE(names[0], names[1]);
    for (const auto& n : names) {
        SCOPED_TRACE(n.toStdString());
        ASSERT_TRUE(waitFor([&] { return QFileInfo(nginx.recorded(n)).size() > 500; }, 10000));
        spin(300);
        EXPECT_GE(probe(nginx.recorded(n)).frames, 8);
    }
}
