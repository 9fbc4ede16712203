// The rate-control mapping, the FLV packaging of H.264 and the encoder with its fallback, on
// pictures of the test-pattern camera.
#include <gtest/gtest.h>

#include <QThread>

#include "core/VideoProfile.h"
#include "core/camera/EncoderSettings.h"
#include "core/camera/SyntheticCamera.h"
#include "core/camera/VideoEncoder.h"
#include "support/Wait.h"

namespace {
VideoProfile profile(bool h264 = true, int keyint = 5, QString level = "2.1", QString h264Profile = "baseline") {
    VideoProfile::Fields f;
    f.id = "p";
    f.enableH264 = h264;
    f.keyFrameInterval = keyint;
    f.h264Level = level;
    f.h264Profile = h264Profile;
    return VideoProfile(f);
}
}  // namespace

TEST(EncoderSettings, BandwidthAndPictureQualityMapToRateControl) {
    // The first three fields are input, the rest the expected settings. Bandwidth counts bytes per
    // second while bitrate and maxRate count bits: 40000 * 8 = 320000 and 16384 * 8 = 131072.
    struct Case {
        int bandwidth, picture;
        bool h264;
        int bitrate, maxRate;
        double crf;
        int qscale;
    };
    // Picture quality 1 to 100 runs in a straight line from CRF 51 down to 18, so 90 gives 51 - 33
    // * 89 / 99 = 21.33. The qscale values fit a line from 31 down to 2 in the same way: 31 - 29 *
    // 89 / 99 = 4.93, rounded to 5. With quality 0 the CRF stays at 23.
    const std::vector<Case> cases = {
        // Bandwidth governs.
        {40000, 0, true, 320000, 320000, 23, 2},
        {40000, 0, false, 320000, 320000, 23, 2},
        // Constant quality.
        {0, 100, true, 0, 0, 18, 2},
        {0, 1, true, 0, 0, 51, 31},
        {0, 90, true, 0, 0, 51 - 33.0 * 89 / 99, 5},
        {0, 90, false, 0, 0, 51 - 33.0 * 89 / 99, 5},
        // Quality capped by the bandwidth; Sorenson takes a target with the quality as floor.
        {16384, 90, true, 0, 131072, 51 - 33.0 * 89 / 99, 5},
        {16384, 90, false, 131072, 131072, 51 - 33.0 * 89 / 99, 5},
        // Neither.
        {0, 0, true, 0, 0, 23, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bandwidth << " B/s, q " << c.picture << (c.h264 ? " h264" : " flv1"));
        Camera::Mode mode{320, 240, 15};
        const auto s = EncoderSettings::from(mode, Camera::Quality{c.bandwidth, c.picture}, profile(c.h264));
        EXPECT_EQ(s.codec, c.h264 ? EncoderSettings::Codec::H264 : EncoderSettings::Codec::Sorenson);
        EXPECT_EQ(s.bitrate, c.bitrate);
        EXPECT_EQ(s.maxRate, c.maxRate);
        EXPECT_EQ(s.bufferSize, c.maxRate) << "a one-second buffer";
        EXPECT_NEAR(s.crf, c.crf, 1e-9);
        EXPECT_EQ(s.qscale, c.qscale);
    }
}

TEST(EncoderSettings, SizeProfileAndLevel) {
    // Each of these values needs correcting: odd sizes drop to the next even number, a frame rate
    // and a key frame interval of 0 rise to 1, the level loses its blanks and the profile its
    // capital letter.
    const auto s = EncoderSettings::from({175, 145, 0}, {}, profile(true, 0, " 3.1 ", "Main"));
    EXPECT_EQ(s.width, 174) << "4:2:0 needs even sizes";
    EXPECT_EQ(s.height, 144);
    EXPECT_EQ(s.fps, 1);
    EXPECT_EQ(s.keyFrameInterval, 1);
    EXPECT_EQ(s.h264Profile, "main");
    EXPECT_EQ(s.h264Level, 31);
    EXPECT_EQ(EncoderSettings::from({}, {}, profile(true, 5, "2.1", "extended")).h264Profile, "")
        << "a profile x264 cannot make is left to it";
    // Levels come out as ten times the number, with 1b as the special value 9. Numbers that name
    // no H.264 level, such as 7 or 2.9, give 0 just like an empty text, so a plain multiplication
    // would not do.
    const std::vector<std::pair<QString, int>> levels = {{"2.1", 21}, {"3", 30},  {"1b", 9}, {"5.2", 52},
                                                         {"7", 0},    {"2.9", 0}, {"", 0},   {"high", 0}};
    for (const auto& [text, idc] : levels) EXPECT_EQ(EncoderSettings::levelIdc(text), idc) << text.toStdString();
}

TEST(Avc, AnnexBToFlvPackaging) {
    // The low five bits of a unit's first byte are its type: 0x67 gives 7 (SPS), 0x68 gives 8
    // (PPS), 0x65 gives 5 (IDR slice), and the 0x09 used below gives 9 (delimiter).
    const QByteArray sps = QByteArray::fromHex("6742c015d9");
    const QByteArray pps = QByteArray::fromHex("68ce3c80");
    const QByteArray idr = QByteArray::fromHex("6588840021");
    // Start codes of four and three bytes alternate. The first zero of the four-byte code after
    // the PPS must not count as part of that unit, or the PPS would come out as 68ce3c8000.
    const QByteArray stream = QByteArray::fromHex("00000001") + sps + QByteArray::fromHex("000001") + pps +
                              QByteArray::fromHex("00000001") + QByteArray::fromHex("0910") +
                              QByteArray::fromHex("000001") + idr;
    const auto nals = avc::splitAnnexB(stream);
    ASSERT_EQ(nals.size(), 4u);
    EXPECT_EQ(nals[0], sps);
    EXPECT_EQ(nals[1], pps);
    EXPECT_EQ(nals[3], idr);
    // The expected AVC configuration record: version 01, then 42 c0 15 copied from the SPS
    // (profile 66, constraint flags, level 21), ff for four-byte lengths, e1 for one SPS, its
    // length 0005 and bytes, 01 for one PPS, its length 0004 and bytes.
    EXPECT_EQ(avc::decoderConfiguration(stream).toHex(),
              QByteArray("0142c015ffe10005") + sps.toHex() + "0100" + "04" + pps.toHex());
    EXPECT_EQ(avc::toLengthPrefixed(stream).toHex(), QByteArray("00000005") + idr.toHex())
        << "parameter sets and delimiters travel in the sequence header";
    EXPECT_TRUE(avc::decoderConfiguration(QByteArray::fromHex("00000001") + sps).isEmpty()) << "no PPS";
    EXPECT_TRUE(avc::splitAnnexB(QByteArray::fromHex("0000")).empty());
}

TEST(VideoEncoder, EncodesH264WithKeyFramesAtTheProfilesInterval) {
    VideoEncoder enc;
    const auto s = EncoderSettings::from({160, 120, 10}, {0, 80}, profile(true, 5));
    ASSERT_TRUE(enc.open(s));
    EXPECT_EQ(enc.codec(), EncoderSettings::Codec::H264);
    std::vector<FlvVideoTag> tags;
    for (int i = 0; i < 20; ++i) {
        auto out = enc.encode(*SyntheticCamera::pattern(160, 120, i, true), i * 100);
        for (auto& t : out) tags.push_back(std::move(t));
    }
    // Zero latency: one tag out per frame in, after the sequence header.
    ASSERT_EQ(tags.size(), 21u);
    EXPECT_TRUE(tags[0].sequenceHeader);
    // The high half of this byte is the frame type (1 key, 2 inter), the low half the codec, 7 for
    // AVC. Bytes 2 to 4 hold the composition time, which puts the configuration record at byte 5,
    // its profile at 6 and its level at 8.
    EXPECT_EQ(quint8(tags[0].body[0]), 0x17);
    EXPECT_EQ(quint8(tags[0].body[1]), 0) << "AVC sequence header";
    EXPECT_EQ(quint8(tags[0].body[5]), 1) << "configuration version";
    EXPECT_EQ(quint8(tags[0].body[6]), 66) << "baseline";
    EXPECT_EQ(quint8(tags[0].body[8]), 21) << "level 2.1";
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        // Tag 0 is the sequence header, so tag i carries picture i - 1: with an interval of 5 the
        // key frames are tags 1, 6, 11 and 16.
        const bool key = (i - 1) % 5 == 0;
        EXPECT_EQ(tags[i].keyFrame, key);
        EXPECT_EQ(quint8(tags[i].body[0]), key ? 0x17 : 0x27);
        EXPECT_EQ(quint8(tags[i].body[1]), 1) << "NAL units";
        EXPECT_EQ(tags[i].timestamp, std::uint32_t((i - 1) * 100));
    }
}

TEST(VideoEncoder, ScalesFramesOfAnotherSizeAndKeepsTimestampsRising) {
    VideoEncoder enc;
    ASSERT_TRUE(enc.open(EncoderSettings::from({160, 120, 10}, {}, profile())));
    auto a = enc.encode(*SyntheticCamera::pattern(320, 240, 0, true), 50);
    // The time 50 is passed a second time, so this tag's timestamp has to be moved forward. The
    // first call gave two tags, header and picture; a new input size must not bring another
    // header.
    auto b = enc.encode(*SyntheticCamera::pattern(121, 97, 1, false), 50);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_GT(b[0].timestamp, a[1].timestamp);
    VideoFrame broken;
    broken.width = 160;
    broken.height = 120;
    // At one byte per pixel the first plane alone would take 160 * 120 = 19200 bytes.
    broken.data = QByteArray(10, 0);
    EXPECT_TRUE(enc.encode(broken, 200).empty()) << "a frame whose planes do not fit its size is refused";
}

TEST(VideoEncoder, FallsBackToSorenson) {
    struct Case {
        const char* what;
        QString h264Name;
        bool h264;
    };
    for (const Case& c :
         {Case{"no H.264 encoder", "no-such-encoder", true}, Case{"profile without H.264", "libx264", false}}) {
        SCOPED_TRACE(c.what);
        VideoEncoder enc(c.h264Name);
        ASSERT_TRUE(enc.open(EncoderSettings::from({176, 144, 10}, {0, 70}, profile(c.h264, 10))));
        EXPECT_EQ(enc.codec(), EncoderSettings::Codec::Sorenson);
        std::vector<FlvVideoTag> tags;
        // Twelve pictures reach past the second key frame, at index 10. With no header in front,
        // the tag index equals the picture index.
        for (int i = 0; i < 12; ++i)
            for (auto& t : enc.encode(*SyntheticCamera::pattern(176, 144, i, true), i * 100)) tags.push_back(t);
        ASSERT_EQ(tags.size(), 12u) << "no sequence header";
        // The low half 2 is the codec number of Sorenson H.263; the high half marks key and inter
        // frames as for AVC.
        EXPECT_EQ(quint8(tags[0].body[0]), 0x12);
        EXPECT_EQ(quint8(tags[1].body[0]), 0x22);
        EXPECT_EQ(quint8(tags[10].body[0]), 0x12) << "key frame interval";
    }
}

TEST(SyntheticCamera, MovesAndCapturesOnlyWhileAttached) {
    const auto a = SyntheticCamera::pattern(160, 120, 0, true), b = SyntheticCamera::pattern(160, 120, 8, true);
    EXPECT_TRUE(a->valid());
    EXPECT_NE(a->data, b->data) << "the square moves";
    EXPECT_EQ(a->data, SyntheticCamera::pattern(160, 120, 0, true)->data);
    EXPECT_NE(a->data, SyntheticCamera::pattern(160, 120, 0, false)->data) << "front and back differ";
    EXPECT_TRUE(SyntheticCamera::pattern(7, 5, 3, false)->valid());

    SyntheticCamera cam("c", "front");
    cam.setMode(64, 48, 30);
    std::vector<std::shared_ptr<const VideoFrame>> got;
    cam.frames().add([&](const std::shared_ptr<const VideoFrame>& f) { got.push_back(f); });
    // Listening alone must not start the capture; it takes an attached user.
    spin(100);
    EXPECT_TRUE(got.empty());
    // Just the addresses of these two are used, as the identities of two users, so they need no
    // values.
    int u1, u2;
    cam.attach(&u1);
    cam.attach(&u2);
    ASSERT_TRUE(waitFor([&] { return got.size() >= 3; }));
    EXPECT_EQ(got[0]->width, 64);
    cam.setMode(32, 24, 30);
    ASSERT_TRUE(waitFor([&] { return got.back()->width == 32; }));
    cam.detach(&u1);
    const auto n = got.size();
    spin(100);
    EXPECT_GT(got.size(), n) << "one user is still attached";
    cam.detach(&u2);
    const auto m = got.size();
    // At 30 frames per second, a capture still running would deliver about four frames in 150 ms.
    spin(150);
    EXPECT_EQ(got.size(), m);
    EXPECT_GE(got.back()->timestampMs, got.front()->timestampMs);
}
