// The video tags of FLV streams and their decoding: ffmpeg's own encodings of a test pattern go
// in, YUV frames of the right size come out, on the decoder's own thread; malformed tags,
// oversized pictures and a flood of tags leave the decoder standing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QVideoFrameFormat>

#include "FlvFile.h"
#include "qv/video/FlvVideoTag.h"
#include "qv/video/PictureDecoder.h"
#include "qv/video/VideoDecoder.h"
#include "support/Wait.h"

using namespace qv::video;

TEST(FlvVideoTag, ReadsEachLayout) {
    const struct {
        const char* what;
        QByteArray body;
        TagLayout layout;
        bool ok;
        FlvVideoTag::Kind kind;
        int frameType;
        int codec;
        QByteArray payload;
        std::int32_t ct;
        int adjustment;
    } rows[] = {
        {"h263 key", QByteArray("\x12\x00\x01", 3), TagLayout::Plain, true, FlvVideoTag::Kind::Picture, 1, 2,
         QByteArray("\x00\x01", 2), 0, 0},
        {"h263 inter", QByteArray("\x22\xAA", 2), TagLayout::Plain, true, FlvVideoTag::Kind::Picture, 2, 2, "\xAA", 0,
         0},
        {"h263 empty picture", QByteArray("\x12", 1), TagLayout::Plain, false, {}, 0, 0, {}, 0, 0},
        {"vp6 adjustment", QByteArray("\x14\x21\x55", 3), TagLayout::Vp6, true, FlvVideoTag::Kind::Picture, 1, 4,
         "\x55", 0, 0x21},
        {"vp6 without picture", QByteArray("\x14\x21", 2), TagLayout::Vp6, false, {}, 0, 0, {}, 0, 0},
        {"avc config", QByteArray("\x17\x00\x00\x00\x00\x01\x64", 7), TagLayout::Avc, true, FlvVideoTag::Kind::Config,
         1, 7, QByteArray("\x01\x64", 2), 0, 0},
        {"avc picture, negative composition time", QByteArray("\x27\x01\xFF\xFF\xFE\x00\x00\x00\x01\x41", 10),
         TagLayout::Avc, true, FlvVideoTag::Kind::Picture, 2, 7, QByteArray("\x00\x00\x00\x01\x41", 5), -2, 0},
        {"avc end of sequence",
         QByteArray("\x17\x02\x00\x00\x00", 5),
         TagLayout::Avc,
         true,
         FlvVideoTag::Kind::EndOfSequence,
         1,
         7,
         {},
         0,
         0},
        {"avc unknown packet type",
         QByteArray("\x17\x03\x00\x00\x00\x01", 6),
         TagLayout::Avc,
         false,
         {},
         0,
         0,
         {},
         0,
         0},
        {"avc header cut short", QByteArray("\x17\x01\x00", 3), TagLayout::Avc, false, {}, 0, 0, {}, 0, 0},
        {"command frame", QByteArray("\x57\x01", 2), TagLayout::Avc, true, FlvVideoTag::Kind::Command, 5, 7, "\x01", 0,
         0},
        {"frame type 0", QByteArray("\x02\x00", 2), TagLayout::Plain, false, {}, 0, 0, {}, 0, 0},
        {"frame type 6", QByteArray("\x62\x00", 2), TagLayout::Plain, false, {}, 0, 0, {}, 0, 0},
        {"empty", QByteArray(), TagLayout::Plain, false, {}, 0, 0, {}, 0, 0},
    };
    for (const auto& r : rows) {
        const auto t = parseVideoTag(r.body, r.layout);
        ASSERT_EQ(t.has_value(), r.ok) << r.what;
        if (!t) continue;
        EXPECT_EQ(t->kind, r.kind) << r.what;
        EXPECT_EQ(t->frameType, r.frameType) << r.what;
        EXPECT_EQ(t->codecId, r.codec) << r.what;
        EXPECT_EQ(t->payload, r.payload) << r.what;
        EXPECT_EQ(t->compositionTime, r.ct) << r.what;
        EXPECT_EQ(t->adjustment, r.adjustment) << r.what;
    }
    EXPECT_EQ(layoutOf(flv::AVC), TagLayout::Avc);
    EXPECT_EQ(layoutOf(flv::VP6), TagLayout::Vp6);
    EXPECT_FALSE(layoutOf(9).has_value());
}

namespace {

struct Media {
    QTemporaryDir dir;
    std::vector<QByteArray> bodies;
    bool make(const QString& codec, int w, int h, int seconds = 2) {
        const QString path = dir.filePath(codec + ".flv");
        if (!makeFlv(path, codec, w, h, seconds)) return false;
        bodies = videoBodies(readFlvTags(path));
        return !bodies.empty();
    }
};

}  // namespace

TEST(PictureDecoder, DecodesWebcamCodecsIntoYuvFrames) {
    for (const char* codec : {"h264", "flv1"}) {
        Media m;
        ASSERT_TRUE(m.make(codec, 320, 240)) << codec;
        PictureDecoder d;
        int frames = 0;
        for (const auto& b : m.bodies) {
            for (const auto& f : d.decode(b)) {
                ++frames;
                EXPECT_EQ(f.size(), QSize(320, 240)) << codec;
                EXPECT_EQ(f.pixelFormat(), QVideoFrameFormat::Format_YUV420P) << codec;
            }
        }
        // 2 s at 15 fps; every picture comes out (the H.264 configuration tag is no picture).
        EXPECT_EQ(frames, 30) << codec;
        EXPECT_EQ(d.refused(), 0u) << codec;
    }
}

TEST(PictureDecoder, FramesCarryThePicture) {
    Media m;
    ASSERT_TRUE(m.make("h264", 320, 240, 1));
    PictureDecoder d;
    QVideoFrame last;
    for (const auto& b : m.bodies)
        for (auto& f : d.decode(b)) last = f;
    ASSERT_TRUE(last.isValid());
    // testsrc's colour bars along the middle row: the luma and both chroma planes vary (a
    // wrong plane copy leaves one of them flat).
    ASSERT_TRUE(last.map(QVideoFrame::ReadOnly));
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? 240 : 120, cols = plane == 0 ? 320 : 160;
        const uchar* row = last.bits(plane) + qsizetype(rows / 2) * last.bytesPerLine(plane);
        QSet<int> levels;
        for (int x = 0; x < cols; x += 4) levels.insert(row[x] / 16);
        EXPECT_GE(levels.size(), 4) << "plane " << plane;
    }
    last.unmap();
}

TEST(PictureDecoder, StartsAtAKeyFrameAndAfterAResync) {
    Media m;
    ASSERT_TRUE(m.make("flv1", 160, 120));
    ASSERT_GE(m.bodies.size(), 20u);
    PictureDecoder d;
    // Joining a live stream between key frames: the inter frames before the next key give nothing.
    int firstKey = -1;
    for (int i = 1; i < int(m.bodies.size()); ++i)
        if ((quint8(m.bodies[i][0]) >> 4) == 1) {
            firstKey = i;
            break;
        }
    ASSERT_GT(firstKey, 1);
    for (int i = 1; i < firstKey; ++i) EXPECT_TRUE(d.decode(m.bodies[i]).empty()) << i;
    EXPECT_EQ(d.decode(m.bodies[firstKey]).size(), 1u);
    d.resync();
    EXPECT_TRUE(d.decode(m.bodies[firstKey + 1]).empty());
    EXPECT_EQ(d.refused(), 0u);
}

TEST(PictureDecoder, RefusesWhatItCannotShow) {
    // Pictures over the size cap: a 640x480 stream to a decoder allowed 320 a side, and to one
    // allowed fewer pixels than the picture has.
    Media m;
    ASSERT_TRUE(m.make("h264", 640, 480, 1));
    for (const DecoderLimits lim : {DecoderLimits{320, 4096LL * 4096, 1 << 20}, DecoderLimits{4096, 100000, 1 << 20}}) {
        PictureDecoder d({webcamCodecs()}, lim);
        std::size_t frames = 0;
        for (const auto& b : m.bodies) frames += d.decode(b).size();
        EXPECT_EQ(frames, 0u);
        EXPECT_GT(d.refused(), 0u);
    }
    // Tags of a codec not accepted, garbage pictures and a cut configuration.
    PictureDecoder d;
    EXPECT_TRUE(d.decode(QByteArray("\x13\x00\x00\x00", 4)).empty());  // screen video
    EXPECT_TRUE(d.decode(QByteArray("\x19\x00\x00\x00", 4)).empty());  // no such codec
    EXPECT_TRUE(d.decode(QByteArray("\x17\x00\x00\x00\x00\x01", 6)).empty());
    EXPECT_TRUE(d.decode(QByteArray("\x17\x01\x00\x00\x00\x00\x00\x00\x05\xff\xff\xff\xff\xff", 14)).empty());
    EXPECT_TRUE(d.decode(QByteArray(4000, '\x12')).empty());
    EXPECT_GT(d.refused(), 2u);
    // The same decoder still decodes a proper stream afterwards.
    Media ok;
    ASSERT_TRUE(ok.make("flv1", 160, 120, 1));
    std::size_t frames = 0;
    for (const auto& b : ok.bodies) frames += d.decode(b).size();
    EXPECT_EQ(frames, 15u);
}

TEST(VideoDecoder, DecodesOffTheCallersThreadAndDeliversOnIt) {
    Media m;
    ASSERT_TRUE(m.make("h264", 320, 240, 1));
    VideoDecoder d;
    int frames = 0;
    bool onCaller = true;
    QObject::connect(&d, &VideoDecoder::frameDecoded, [&](const QVideoFrame& f) {
        ++frames;
        onCaller = onCaller && QThread::currentThread() == qApp->thread() && f.size() == QSize(320, 240);
    });
    for (const auto& b : m.bodies) {
        d.push(b);
        spin(5);
    }
    ASSERT_TRUE(waitFor([&] { return frames == 15; }, 10000)) << frames;
    EXPECT_TRUE(onCaller);
    EXPECT_EQ(d.dropped(), 0u);
}

TEST(VideoDecoder, AFloodIsDroppedUpToTheNextKeyFrame) {
    Media m;
    ASSERT_TRUE(m.make("h264", 640, 480, 4));
    VideoDecoder d;
    int frames = 0;
    QObject::connect(&d, &VideoDecoder::frameDecoded, [&](const QVideoFrame&) { ++frames; });
    // All at once, faster than any decoder: the backlog stays capped and what is decoded after
    // the drop starts at a key frame, so no picture is refused as broken.
    for (int round = 0; round < 5; ++round)
        for (const auto& b : m.bodies) d.push(b);
    EXPECT_GT(d.dropped(), 0u);
    ASSERT_TRUE(waitFor([&] { return d.decoded() + d.refused() > 0 && frames == int(d.decoded()); }, 20000));
    spin(500);
    EXPECT_EQ(d.refused(), 0u);
    EXPECT_GT(frames, 0);
    EXPECT_LE(d.decoded(), d.pushed() - d.dropped());
}
