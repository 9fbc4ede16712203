// The voice streams against real peers: nginx with its RTMP module records what we publish and
// ffprobe/ffmpeg judge it; ffmpeg publishes a stream that we play into a memory speaker.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/connection/VoiceStreamManager.h"
#include "support/FakeAudio.h"
#include "support/Nginx.h"
#include "support/Wait.h"

namespace {

// Returns the program's exit code, or -1 if it does not start within 5 seconds or is still running
// after 60, in which case it is killed. Standard output is handed over only after the program has
// ended, and only if out is given.
int run(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(5000)) return -1;
    if (!waitFor([&] { return p.state() == QProcess::NotRunning; }, 60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (out) *out = p.readAllStandardOutput();
    return p.exitCode();
}

// The recorded file's audio as 16-bit samples at `rate`.
std::vector<std::int16_t> decodeRecording(const QString& flv, int rate) {
    QByteArray pcm;
    // The final "-" makes ffmpeg write the raw samples to standard output, where run() collects
    // them. If it fails, the result is an empty vector, which the size checks of the callers
    // catch.
    if (run("ffmpeg", {"-v", "error", "-i", flv, "-f", "s16le", "-ac", "1", "-ar", QString::number(rate), "-"}, &pcm) !=
        0)
        return {};
    // Two bytes make one sample, and an odd last byte is dropped by the division. The plain copy
    // takes the machine to be little-endian, like the s16le that was asked for.
    std::vector<std::int16_t> s(pcm.size() / 2);
    std::memcpy(s.data(), pcm.constData(), s.size() * 2);
    return s;
}

class VoiceInterop : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can count on a server
    // that is ready and a link that is connected.
    void SetUp() override {
        ASSERT_TRUE(nginx.ready());
        devices->source.sampleRate = 16000;
        devices->source.samples = speechLike(16000, 2.0);
        link.connect(nginx.uri());
        ASSERT_TRUE(waitFor([&] { return link.connected(); }, 5000));
    }

    // Publishes `seconds` of the microphone under `name`, then closes the manager; waits until
    // nginx has finished the recording.
    void publishFor(const QString& name, const QString& codec, bool pushToTalk, int ms,
                    std::function<void(VoiceStreamManager&)> during = {}) {
        VoiceStreamManager m(devices);
        bool started = false;
        m.successConnectedOut().add([&] { started = true; });
        m.publish(&link, name, codec, pushToTalk);
        // Waits for the server to accept the stream, so that the recorded time starts from a
        // running publish and the step passed in as during acts on a live stream.
        ASSERT_TRUE(waitFor([&] { return started; }, 5000));
        if (during) during(m);
        spin(ms);
        m.close();
        const QString rec = nginx.recorded(name);
        ASSERT_TRUE(waitFor([&] { return QFile(rec).size() > 1000; }, 5000));
        spin(300);  // the closing tags
    }

    Nginx nginx;
    std::shared_ptr<FakeAudioDevices> devices = std::make_shared<FakeAudioDevices>();
    qv::rtmp::NetConnection link;
};

}  // namespace

TEST_F(VoiceInterop, PublishedStreamIsSpeexOrNellymoserAsChosen) {
    struct Row {
        const char* codec;
        const char* stream;
        QByteArray probe;  // codec_name,sample_rate,channels
        double packetSeconds;
    };
    // The packet times follow from the codecs' frames: 320 samples at 16000 Hz last 0.020 s for
    // Speex, and 256 samples at 8000 Hz last 0.032 s for Nellymoser.
    const Row rows[] = {
        {"SPEEX", "mic-speex", "speex,16000,1", 0.020},
        {"NELLYMOSER", "mic-nelly", "nellymoser,8000,1", 0.032},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.codec);
        publishFor(QString::fromLatin1(r.stream), QString::fromLatin1(r.codec), false, 1500);
        const QString rec = nginx.recorded(QString::fromLatin1(r.stream));
        QByteArray out;
        ASSERT_EQ(run("ffprobe",
                      {"-v", "error", "-select_streams", "a", "-show_entries", "stream=codec_name,sample_rate,channels",
                       "-of", "csv=p=0", rec},
                      &out),
                  0);
        EXPECT_EQ(out.trimmed(), r.probe);
        // Packet after packet, each one frame apart.
        ASSERT_EQ(
            run("ffprobe",
                {"-v", "error", "-select_streams", "a", "-show_entries", "packet=pts_time", "-of", "csv=p=0", rec},
                &out),
            0);
        const auto lines = out.trimmed().split('\n');
        // 1.5 seconds should give about 75 Speex or 46 Nellymoser packets, so more than 20 leaves
        // ample room for a slow start.
        ASSERT_GT(lines.size(), 20);
        int off = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const double step = lines[i].toDouble() - lines[i - 1].toDouble();
            // FLV times are whole milliseconds, so a step may be off by about one. A lost packet
            // still shows: two Speex frames apart is 0.040, which misses 0.020 by far more than
            // 0.0015.
            if (std::abs(step - r.packetSeconds) > 0.0015) ++off;
        }
        EXPECT_EQ(off, 0) << out.constData();
    }
}

TEST_F(VoiceInterop, PushToTalkSilencesTheMicrophoneUntilHeld) {
    publishFor(QStringLiteral("ptt-released"), QStringLiteral("SPEEX"), true, 1500);
    publishFor(QStringLiteral("ptt-held"), QStringLiteral("SPEEX"), true, 1500,
               [](VoiceStreamManager& m) { m.unmuteMic(); });
    const auto released = decodeRecording(nginx.recorded(QStringLiteral("ptt-released")), 16000);
    const auto held = decodeRecording(nginx.recorded(QStringLiteral("ptt-held")), 16000);
    // At 16000 Hz this is more than one second of the 1.5 published. The size matters for the
    // released case too: push-to-talk must send silence, not stop sending, and an empty recording
    // must not pass as a quiet one.
    ASSERT_GT(released.size(), 16000u);
    ASSERT_GT(held.size(), 16000u);
    EXPECT_LT(rmsOf(released), 0.001);
    // Past the echo canceller's first frames.
    EXPECT_GT(rmsOf(held, 4000), 0.02);
}

TEST_F(VoiceInterop, StreamPublishedByFfmpegPlaysIntoTheSpeaker) {
    QTemporaryDir tmp;
    const auto source = glidingTone(16000, 3.0);
    const QString wav = tmp.filePath("voice.wav");
    ASSERT_TRUE(writeWav(wav, 16000, source));
    VoiceStreamManager m(devices);
    bool playing = false;
    m.successConnectedIn().add([&] { playing = true; });
    // Playing is asked for before anyone publishes the stream, so the success signal can come only
    // once ffmpeg has started.
    m.play(&link, QStringLiteral("from-ffmpeg"));
    QProcess ffmpeg;
    // With -re ffmpeg reads the file at its natural speed and so sends like a live speaker, not in
    // one burst.
    ffmpeg.start("ffmpeg", {"-v", "error", "-re", "-i", wav, "-c:a", "libspeex", "-ar", "16000", "-ac", "1", "-f",
                            "flv", nginx.uri() + "/from-ffmpeg"});
    ASSERT_TRUE(ffmpeg.waitForStarted(5000));
    EXPECT_TRUE(waitFor([&] { return playing; }, 10000));
    // 32000 samples are two of the three seconds in the source, which also keeps the slice up to
    // sample 16000 below within range.
    ASSERT_TRUE(waitFor([&] { return devices->played->size() >= 16000u * 2; }, 15000));
    ffmpeg.waitForFinished(10000);
    const auto got = devices->played->take();
    EXPECT_EQ(devices->played->sampleRate, 16000);
    // A quarter of a second from the middle of what played, found in the source.
    const std::vector<std::int16_t> part(got.begin() + 12000, got.begin() + 16000);
    EXPECT_GT(bestCorrelation(source, part), 0.9);
    m.close();
}
