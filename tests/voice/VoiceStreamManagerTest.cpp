// The voice streams of one call on fake devices: the microphone's set-up and codec, the cases
// without a usable microphone, gain and push-to-talk, the outcome of each direction.
#include <gtest/gtest.h>

#include "core/connection/VoiceStreamManager.h"
#include "support/FakeAudio.h"
#include "support/Wait.h"

using qv::rtmp::Value;

namespace {

// Makes a status object with the two members that a NetStream status carries. Dispatched on a
// stream's status signal, it plays the part of the server's answer, as the link in these tests is
// never connected.
Value status(const char* level, const char* code) {
    return Value::object({{QStringLiteral("level"), Value::string(QString::fromLatin1(level))},
                          {QStringLiteral("code"), Value::string(QString::fromLatin1(code))}});
}

// Gathers the outcomes of both directions in one list, so a test can check their order across
// directions and see that nothing else was reported.
struct Reports {
    QStringList seen;
    void watch(VoiceStreamManager& m) {
        m.successConnectedIn().add([this] { seen << "successIn"; });
        m.unsuccessConnectedIn().add([this] { seen << "unsuccessIn"; });
        m.disconnectedIn().add([this] { seen << "disconnectedIn"; });
        m.successConnectedOut().add([this] { seen << "successOut"; });
        m.unsuccessConnectedOut().add([this] { seen << "unsuccessOut"; });
        m.disconnectedOut().add([this] { seen << "disconnectedOut"; });
    }
};

class VoiceStreams : public ::testing::Test {
protected:
    void SetUp() override {
        devices->source.sampleRate = 16000;
        devices->source.samples = speechLike(16000, 1.0);
    }
    std::shared_ptr<FakeAudioDevices> devices = std::make_shared<FakeAudioDevices>();
    // Never connected: its streams are detached, so publishing and playing send nothing.
    qv::rtmp::NetConnection link;
};

}  // namespace

TEST_F(VoiceStreams, CodecAndMicrophoneSetUp) {
    using qv::audio::Codec;
    // The rate is in kHz, as the microphone set-up states it, not in Hz as on the fake source.
    struct Row {
        const char* codec;
        Codec expected;
        int rateKHz, quality, framesPerPacket;
    };
    // The codec name must match exactly. Lower case, a leading space and an empty name all fall to
    // Nellymoser at 8 kHz, with quality and frames per packet at 0; only "SPEEX" gives 16 kHz,
    // quality 6 and one frame per packet.
    const Row rows[] = {
        {"SPEEX", Codec::Speex, 16, 6, 1},          {"speex", Codec::Nellymoser, 8, 0, 0},
        {"NELLYMOSER", Codec::Nellymoser, 8, 0, 0}, {"", Codec::Nellymoser, 8, 0, 0},
        {" SPEEX", Codec::Nellymoser, 8, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.codec);
        VoiceStreamManager m(devices);
        m.publish(&link, QStringLiteral("mic"), QString::fromLatin1(r.codec), false);
        ASSERT_TRUE(m.isMicEnabled());
        const auto& s = m.microphoneSetup();
        EXPECT_EQ(s.codec, r.expected);
        EXPECT_EQ(s.rateKHz, r.rateKHz);
        EXPECT_EQ(s.encodeQuality, r.quality);
        EXPECT_EQ(s.framesPerPacket, r.framesPerPacket);
        // The echo-cancelling microphone, sending continuously.
        EXPECT_TRUE(m.enhanced());
        EXPECT_TRUE(s.echoCancelling);
        EXPECT_EQ(s.echoPathMs, 128);
        EXPECT_FALSE(s.automaticGain);
        EXPECT_TRUE(s.nonLinear);
        EXPECT_TRUE(s.echoSuppression);
        EXPECT_FALSE(s.loopBack);
        EXPECT_EQ(s.silenceLevel, 0);
        EXPECT_EQ(s.silenceTimeoutMs, 20000);
    }
}

TEST_F(VoiceStreams, NoUsableMicrophoneFailsThePublishStreamBeforeItReturns) {
    struct Row {
        const char* name;
        std::function<void(FakeAudioDevices&)> set;
        bool usable;
        bool streamMade;  // the publish stream is made before the permission is asked
    };
    // Support, a default microphone and the names are checked before the publish stream is made,
    // so those failures leave publishStream() null. The permission comes later, so its failure
    // leaves a stream behind. An unknown microphone rules publishing out only when it is the sole
    // name.
    const std::vector<Row> rows = {
        {"not supported", [](FakeAudioDevices& d) { d.supported = false; }, false, false},
        {"no default microphone", [](FakeAudioDevices& d) { d.defaultMicrophone = false; }, false, false},
        {"no names", [](FakeAudioDevices& d) { d.names.clear(); }, false, false},
        {"a lone unknown microphone", [](FakeAudioDevices& d) { d.names = {QStringLiteral("Unknown Microphone")}; },
         false, false},
        {"unknown beside another",
         [](FakeAudioDevices& d) {
             d.names = {QStringLiteral("Unknown Microphone"), QStringLiteral("Headset")};
         },
         true, true},
        {"the request fails at once",
         [](FakeAudioDevices& d) {
             d.permission = qv::audio::Permission::Undetermined;
             d.answer = FakeAudioDevices::Answer::FailAtOnce;
         },
         false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto d = std::make_shared<FakeAudioDevices>();
        r.set(*d);
        VoiceStreamManager m(d);
        Reports rep;
        // Listening has to start before publish(), because the failure is reported while that call
        // is still running.
        rep.watch(m);
        m.publish(&link, QStringLiteral("mic"), QStringLiteral("SPEEX"), false);
        EXPECT_EQ(m.isMicEnabled(), r.usable);
        // A usable microphone gives no report yet: success needs the server's start status, and
        // this link never brings one.
        EXPECT_EQ(rep.seen, r.usable ? QStringList{} : QStringList{QStringLiteral("unsuccessOut")});
        EXPECT_EQ(m.publishStream() != nullptr, r.streamMade);
    }
}

TEST_F(VoiceStreams, PermissionAnswerDecidesThePublishStream) {
    for (auto answer : {FakeAudioDevices::Answer::Grant, FakeAudioDevices::Answer::Deny}) {
        const bool grant = answer == FakeAudioDevices::Answer::Grant;
        SCOPED_TRACE(grant ? "granted" : "denied");
        // Set again on each turn, since both turns share one device object and each must begin
        // with the question still open.
        devices->permission = qv::audio::Permission::Undetermined;
        devices->answer = answer;
        VoiceStreamManager m(devices);
        Reports rep;
        rep.watch(m);
        m.publish(&link, QStringLiteral("mic"), QStringLiteral("SPEEX"), false);
        EXPECT_FALSE(m.isMicEnabled());  // waits for the answer
        EXPECT_TRUE(rep.seen.isEmpty());
        // Lets the answer arrive. Until then the microphone is neither attached nor reported as
        // failed, which is what the two checks above hold.
        spin(50);
        EXPECT_EQ(m.isMicEnabled(), grant);
        // A granted permission attaches the microphone but is not a success of the stream, so the
        // list stays empty; a denied one fails the publish direction.
        EXPECT_EQ(rep.seen, grant ? QStringList{} : QStringList{QStringLiteral("unsuccessOut")});
    }
}

TEST_F(VoiceStreams, GainPushToTalkAndActivity) {
    {
        VoiceStreamManager m(devices);
        // Nothing attached: no device gain moves, no level.
        m.muteMic();
        m.setMicGain(80);
        m.unmuteMic();
        EXPECT_FALSE(m.isMicEnabled());
        EXPECT_EQ(m.getMicActivityLevel(), 0);
        // The 80 set above is only remembered. The engine keeps its default until publish()
        // attaches a microphone and applies the remembered gain.
        EXPECT_EQ(m.engine()->gain(), VoiceStreamManager::kDefaultGain);
        m.publish(&link, QStringLiteral("mic"), QStringLiteral("SPEEX"), false);
        EXPECT_EQ(m.gain(), 80);  // the gain set before publishing
        EXPECT_EQ(m.engine()->gain(), 80);
        EXPECT_TRUE(waitFor([&] { return m.getMicActivityLevel() > 30; }, 3000));
        m.muteMic();
        EXPECT_EQ(m.engine()->gain(), 0);
        EXPECT_TRUE(waitFor([&] { return m.getMicActivityLevel() == 0; }, 3000));
        // With false the call does the opposite and brings back the remembered 80.
        m.muteMic(false);
        EXPECT_EQ(m.engine()->gain(), 80);
        m.muteMic();
        // Moving the gain while push-to-talk holds the microphone at 0 does not make it live.
        m.setMicGain(30);
        EXPECT_EQ(m.engine()->gain(), 0);
        // The new value is remembered while the engine stays at 0: 30 is taken over here, and
        // unmuteMic() then puts it into effect.
        EXPECT_EQ(m.defaultGain(), 30);
        m.unmuteMic();
        EXPECT_EQ(m.engine()->gain(), 30);
        m.setMicGain(60);  // live: at once
        EXPECT_EQ(m.engine()->gain(), 60);
        m.close();
        EXPECT_FALSE(m.isMicEnabled());
        EXPECT_EQ(m.getMicActivityLevel(), 0);
    }
    {
        VoiceStreamManager m(devices);
        m.setMicGain(70);
        m.publish(&link, QStringLiteral("mic"), QStringLiteral("SPEEX"), true);  // push-to-talk
        EXPECT_EQ(m.engine()->gain(), 0);
        // Gives the source time to deliver sound. Read at once, the level would be 0 with or
        // without push-to-talk.
        spin(300);
        EXPECT_EQ(m.getMicActivityLevel(), 0);
        m.unmuteMic();
        // Starting muted did not overwrite the gain set before publishing, so opening the
        // microphone gives 70 and not 0.
        EXPECT_EQ(m.engine()->gain(), 70);
    }
}

TEST_F(VoiceStreams, EachDirectionReportsOneOutcomeThenEveryLoss) {
    VoiceStreamManager m(devices);
    Reports rep;
    rep.watch(m);
    m.play(&link, QStringLiteral("speaker"));
    m.publish(&link, QStringLiteral("mic"), QStringLiteral("SPEEX"), false);
    ASSERT_TRUE(m.playStream() && m.publishStream());
    // Plain pointers for use up to close(); afterwards the manager has no streams and both getters
    // return null.
    auto* play = m.playStream();
    auto* pub = m.publishStream();
    play->status.dispatch(status("status", "NetStream.Play.Start"));
    play->status.dispatch(status("status", "NetStream.Play.Start"));  // a second start: silent
    play->status.dispatch(status("status", "NetStream.Play.Stop"));
    play->status.dispatch(status("status", "NetStream.Play.Stop"));  // lost again
    play->status.dispatch(status("error", "NetStream.Play.StreamNotFound"));
    pub->status.dispatch(status("status", "NetStream.Publish.Start"));
    pub->status.dispatch(status("error", "NetStream.Publish.BadName"));
    // Seven statuses give six reports, because the repeated start is silent. Once a direction has
    // started, an error counts as a loss: StreamNotFound and BadName appear as disconnectedIn and
    // disconnectedOut, not as the unsuccess reports. Every loss is reported, even two in a row.
    EXPECT_EQ(rep.seen, (QStringList{"successIn", "disconnectedIn", "disconnectedIn", "disconnectedIn", "successOut",
                                     "disconnectedOut"}));
    rep.seen.clear();
    m.close();
    // Closing reports a loss for each direction once more, although both had already reported
    // theirs.
    EXPECT_EQ(rep.seen, (QStringList{"disconnectedIn", "disconnectedOut"}));
    EXPECT_FALSE(m.isMicEnabled());
    EXPECT_EQ(m.playStream(), nullptr);
    EXPECT_EQ(m.publishStream(), nullptr);
}

TEST_F(VoiceStreams, ClosingAListenOnlyCall) {
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "play started" : "play still starting");
        VoiceStreamManager m(devices);
        Reports rep;
        rep.watch(m);
        m.play(&link, QStringLiteral("speaker"));
        if (started) m.playStream()->status.dispatch(status("status", "NetStream.Play.Start"));
        // Drops the successIn of the started case, so that only what close() reports is compared.
        rep.seen.clear();
        m.close();
        // A play that has started is lost, while one still waiting for its start has failed. The
        // outgoing side reports disconnectedOut in both cases, although nothing was published.
        EXPECT_EQ(rep.seen, (QStringList{started ? "disconnectedIn" : "unsuccessIn", "disconnectedOut"}));
        // Listening alone must never open the microphone.
        EXPECT_EQ(devices->microphonesOpened.load(), 0);
    }
}

TEST_F(VoiceStreams, ReceivedAudioReachesTheSpeakerOffTheCallersThread) {
    // Encoded here, fed through the play stream's audio signal as the link would.
    qv::audio::AudioEncoder enc({qv::audio::Codec::Speex, 16000, 6, 1});
    ASSERT_TRUE(enc.ok());
    const auto source = glidingTone(16000, 1.0);
    VoiceStreamManager m(devices);
    m.play(&link, QStringLiteral("speaker"));
    std::vector<QByteArray> packets;
    // Takes whole frames only and leaves out a shorter rest. With Speex frames of 320 samples,
    // 16000 samples make 50 packets, well above the 40 asked for below.
    for (std::size_t i = 0; i + enc.frameSize() <= source.size(); i += enc.frameSize())
        enc.encode(source.data() + i, packets);
    ASSERT_GT(packets.size(), 40u);
    // At about the pace they were made: a burst beyond the jitter buffer's hold would be cut.
    for (std::size_t i = 0; i < packets.size(); ++i) {
        m.playStream()->audio.dispatch(0, qv::audio::writeFlvAudio(qv::audio::Codec::Speex, packets[i]));
        // Five packets of 20 ms are 100 ms of sound, so a pause of 100 ms after every fifth keeps
        // to real time: ten pauses for 50 packets.
        if (i % 5 == 4) spin(100);
    }
    // Not Speex, not Nellymoser, cut short: dropped.
    m.playStream()->audio.dispatch(0, QByteArray("\x2f\x01\x02", 3));
    m.playStream()->audio.dispatch(0, QByteArray("\xb2", 1));
    // 80 percent is enough, here 12800 of 16000 samples, as the start and the end of the stream
    // need not come through whole.
    ASSERT_TRUE(waitFor([&] { return devices->played->size() >= source.size() * 8 / 10; }, 5000));
    const auto got = devices->played->take();
    EXPECT_EQ(devices->played->sampleRate, 16000);
    // The slice from 0.25 to 0.5 seconds of the source is searched for in what was played, so the
    // delay of codec and buffer does not matter, only that the sound itself arrived.
    EXPECT_GT(bestCorrelation(got, std::vector<std::int16_t>(source.begin() + 4000, source.begin() + 8000)), 0.9);
}
