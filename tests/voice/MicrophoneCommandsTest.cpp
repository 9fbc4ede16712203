// The microphone commands through the client's own context: the real voice connection on the
// scripted RTMP server (its replies to hang-ups given by the test), the stream manager on fake
// audio devices.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "Configurations.h"
#include "command/MicrophoneMuteCommand.h"
#include "command/MicrophoneMuteSignal.h"
#include "command/VoiceCallRequests.h"
#include "core/connection/ShareMicrophoneSignal.h"
#include "core/connection/VoiceStreamManager.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/services/UsersService.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "support/FakeAudio.h"
#include "support/FakeRtmpServer.h"
#include "support/Wait.h"

namespace {

// Builds the scripted server's side of one call. The reply to voiceconf.call has only a null
// result; the join itself is a separate invoke carrying the publish name, the play name and the
// codec, in that order. With announcePublish false the first of them is an empty string in place
// of "mic_1".
QJsonObject script(bool announcePublish = true) {
    const QJsonArray joined{QJsonObject{{"invoke", "successfullyJoinedVoiceConferenceCallback"},
                                        {"args", QJsonArray{announcePublish ? "mic_1" : "", "speaker_1", "SPEEX"}}}};
    return QJsonObject{{"replies", QJsonObject{{"voiceconf.call", QJsonObject{{"result", QJsonValue()}}},
                                               // The test answers every hang-up itself.
                                               {"voiceconf.hangup", QJsonObject{{"none", true}}}}},
                       {"on_call", QJsonObject{{"voiceconf.call", joined}}}};
}

// Notes each mute or unmute by user id, in the order asked, where the base class would carry it
// out. The remaining methods are still those of UsersService.
struct RecordingUsers : UsersService {
    QStringList sent;
    void mute(const std::shared_ptr<User>& u) override { sent << "mute " + u->userID(); }
    void unmute(const std::shared_ptr<User>& u) override { sent << "unmute " + u->userID(); }
};

class MicrophoneCommands : public ::testing::Test {
protected:
    // The order matters: the fakes are mapped before the context starts, and newLink() comes last
    // because it reads and sets the voice connection of the session fetched here.
    void SetUp() override {
        installConfigurations(ctx);
        ctx.injector().mapShared<IRuntime, FakeRuntime>();
        ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx.injector().mapShared<qv::audio::IAudioDevices, FakeAudioDevices>();
        ctx.start();
        // After the start, which maps the real service.
        ctx.injector().mapShared<IUsersService, RecordingUsers>();
        auto& in = ctx.injector();
        // Fetched through the interface and cast back, so that a test can change the very object
        // the commands work with. This relies on the mapping being shared; a second instance would
        // leave the settings below without effect.
        devices = std::dynamic_pointer_cast<FakeAudioDevices>(in.get<qv::audio::IAudioDevices>());
        devices->source.sampleRate = 16000;
        devices->source.samples = speechLike(16000, 1.0);
        session = in.get<IUserSession>();
        in.get<IConferenceParameters>()->load(QJsonObject{{"fullname", "Ana Lima"},
                                                          {"role", "VIEWER"},
                                                          {"internalUserID", "int-1"},
                                                          {"externUserID", "ext-1"},
                                                          {"conference", "conf-1"},
                                                          {"voicebridge", "71234"},
                                                          {"webvoiceconf", "71234"}});
        session->userList()->me()->setUserID(QStringLiteral("me-1"));
        share = in.get<ShareMicrophoneSignal>();
        requests = in.get<VoiceCallRequests>();
        newLink();
    }
    // The link is closed while its server still exists, then the session lets go of it, and only
    // then is the server destroyed.
    void TearDown() override {
        if (auto v = session->voiceConnection()) v->disconnect(true);
        session->setVoiceConnection(nullptr);
        server.reset();
    }

    // A new join's voice link on a new server.
    void newLink(bool announcePublish = true) {
        // The old link is closed first, because the assignment on the next line destroys the
        // server it talks to. A new server also means an empty log, so calls() and the command
        // counts start again from nothing.
        if (auto v = session->voiceConnection()) v->disconnect(true);
        server = std::make_unique<FakeRtmpServer>(script(announcePublish));
        voice = ctx.injector().get<IVoiceConnection>();
        voice->setUri(server->uri("sip"));
        session->setVoiceConnection(voice);
    }
    // Reduces the server's log to the five commands that matter here, in order of arrival, so
    // other traffic cannot upset a comparison. For voiceconf.call the fourth argument, the
    // listen-only flag, is added: a microphone call reads "voiceconf.call false". The flag travels
    // as text; toString() on a JSON boolean would give an empty string.
    QStringList calls() const {
        QStringList out;
        for (const auto& e : server->log()) {
            if (e["type"] != "command") continue;
            const QString n = e["name"].toString();
            if (n == "voiceconf.call")
                out << n + " " + e["args"].toArray().at(3).toString();
            else if (n == "voiceconf.hangup" || n == "publish" || n == "play" || n == "connect")
                out << n;
        }
        return out;
    }
    // Answers the latest hang-up, matched by its transaction number. Wait until the server has
    // logged the hang-up before calling this: with none in the log the assertion fails and no
    // answer is sent.
    void answerHangUp(bool ok) {
        const auto h = server->commands("voiceconf.hangup");
        ASSERT_FALSE(h.isEmpty());
        const double txn = h.last()["txn"].toDouble();
        server->control(QJsonObject{{"invoke", ok ? "_result" : "_error"},
                                    {"txn", txn},
                                    {"args", QJsonArray{ok ? QJsonValue() : QJsonObject{{"code", "Server.Fault"}}}}});
    }
    bool settled() { return requests->state() == VoiceCallRequests::State::InCall; }
    void request(bool mic, bool listenOnly) { share->dispatch(ShareMicrophoneOptions{mic, listenOnly}); }
    // Waits up to 8 seconds for three things at once: the request state is InCall, audio is on and
    // the microphone flag is as wanted. For a listen-only call the flag may be false from the
    // start, so joined(false) alone does not prove that no microphone follows.
    bool joined(bool withMic) {
        return waitFor([&] { return settled() && session->audioEnabled() && session->micEnabled() == withMic; }, 8000);
    }

    qv::di::Context ctx;
    std::shared_ptr<FakeAudioDevices> devices;
    std::shared_ptr<IUserSession> session;
    std::shared_ptr<ShareMicrophoneSignal> share;
    std::shared_ptr<VoiceCallRequests> requests;
    std::unique_ptr<FakeRtmpServer> server;
    std::shared_ptr<IVoiceConnection> voice;
};

}  // namespace

TEST_F(MicrophoneCommands, RequestTable) {
    // One request and what the server should see of it. lockApplies sets both the user's locked
    // flag and the setting that disables microphones; an empty expected list means that no call is
    // placed and no stream manager appears.
    struct Row {
        const char* what;
        bool shareMic, listenOnly;
        bool lockApplies;
        const char* role;
        QStringList expected;
        bool micEnabled;
    };
    const QString connect = "connect", play = "play", publish = "publish";
    // Listen-only wins when both members are true. The lock turns a viewer's microphone request
    // into a listen-only call: true/false goes in, "voiceconf.call true" goes out and no publish
    // follows, although the server names "mic_1". A moderator with the same lock still gets
    // "voiceconf.call false" and publishes.
    const std::vector<Row> rows = {
        {"microphone", true, false, false, "VIEWER", {connect, "voiceconf.call false", play, publish}, true},
        {"listen only, the server naming a publish stream all the same",
         false,
         true,
         false,
         "VIEWER",
         {connect, "voiceconf.call true", play},
         false},
        {"both members true: listen only", true, true, false, "VIEWER", {connect, "voiceconf.call true", play}, false},
        {"microphone under the lock", true, false, true, "VIEWER", {connect, "voiceconf.call true", play}, false},
        {"microphone under the lock, as moderator",
         true,
         false,
         true,
         "MODERATOR",
         {connect, "voiceconf.call false", play, publish},
         true},
        {"neither member: leave audio, nothing to leave", false, false, false, "VIEWER", {}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Without a new link the call of the previous row would still be up, and this row's
        // request would begin with a hang-up.
        newLink();
        auto me = session->userList()->me();
        me->setRole(QString::fromLatin1(r.role));
        me->setLocked(r.lockApplies);
        session->lockSettings()->setDisableMic(r.lockApplies);
        request(r.shareMic, r.listenOnly);
        if (!r.expected.isEmpty()) {
            ASSERT_TRUE(joined(r.micEnabled));
            // Leaves time for a publish that should not happen to reach the log before calls() is
            // compared.
            spin(200);
            EXPECT_TRUE(session->voiceStreamManager());
            EXPECT_EQ(session->voiceStreamManager()->isMicEnabled(), r.micEnabled);
        } else {
            // Nothing is expected here, so there is no event to wait for; a fixed pause stands in
            // before checking that nothing came.
            spin(300);
            EXPECT_FALSE(session->voiceStreamManager());
        }
        EXPECT_EQ(calls(), r.expected);
        // The user and the lock settings belong to the session and outlive newLink(), so they are
        // put back for the next row.
        me->setLocked(false);
        session->lockSettings()->setDisableMic(false);
    }
}

// The hang-ups go unanswered until the test replies, which lets it look at the time between two
// calls. Command counts run over the whole test, as one server and one link serve all of it.
TEST_F(MicrophoneCommands, DuringACallEveryRequestHangsUpFirst) {
    request(true, false);
    ASSERT_TRUE(joined(true));
    auto first = session->voiceStreamManager();
    // Listen-only now: the microphone goes quiet at once, before the server answers.
    request(false, true);
    // There is no wait between the request and this check, so the gain must drop within the
    // dispatch itself.
    EXPECT_EQ(first->engine()->gain(), 0);
    ASSERT_TRUE(waitFor([&] { return !server->commands("voiceconf.hangup").isEmpty(); }, 5000));
    // Held while the hang-up waits: nothing more goes out.
    request(false, true);
    spin(200);
    // Still the first call alone: neither the listen-only request nor the one held after it may
    // call before the hang-up is answered.
    EXPECT_EQ(server->commands("voiceconf.call").size(), 1);
    answerHangUp(true);
    // The new call joins; then the request held meanwhile runs: hang up and call again, the
    // same kind.
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.hangup").size() == 2; }, 8000));
    EXPECT_EQ(server->commands("voiceconf.call").size(), 2);
    EXPECT_NE(session->voiceStreamManager(), first);
    EXPECT_FALSE(first->isMicEnabled());
    answerHangUp(true);
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.call").size() == 3 && settled(); }, 8000));
    spin(200);
    // A stream's play goes out once the server has made the stream, so it may follow the next
    // hang-up; the calls themselves are in order.
    QStringList seen = calls();
    EXPECT_EQ(seen.count("play"), 3);
    seen.removeAll("play");
    // Three calls over one connection, hence a single "connect". Only the first has the flag
    // "false" and a publish; the held request repeats the listen-only call with a hang-up of its
    // own in between.
    EXPECT_EQ(seen, (QStringList{"connect", "voiceconf.call false", "publish", "voiceconf.hangup",
                                 "voiceconf.call true", "voiceconf.hangup", "voiceconf.call true"}));
    EXPECT_FALSE(session->micEnabled());
    EXPECT_TRUE(session->audioEnabled());

    // Leaving audio: hang up, the streams close, the link stays.
    request(false, false);
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.hangup").size() == 3; }, 5000));
    answerHangUp(true);
    ASSERT_TRUE(waitFor([&] { return !session->voiceStreamManager(); }, 5000));
    EXPECT_FALSE(session->audioEnabled());
    EXPECT_FALSE(voice->callActive());
    EXPECT_TRUE(voice->connection()->connected());
}

// A request made during a call has two steps, hang up and then call. When the first step fails the
// second must be forgotten, not kept for the next hang-up that succeeds.
TEST_F(MicrophoneCommands, AFailedHangUpLeavesTheCallAndPlacesNothingLater) {
    request(false, true);
    ASSERT_TRUE(joined(false));
    request(true, false);  // to the microphone: hang up, then call
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.hangup").size() == 1; }, 5000));
    answerHangUp(false);
    spin(300);
    EXPECT_TRUE(voice->callActive());
    EXPECT_TRUE(session->voiceStreamManager());
    // The state is back at InCall after the error, so the next request is taken up and not held.
    EXPECT_TRUE(settled());
    // A later hang-up that succeeds leaves audio, and nothing calls again.
    request(false, false);
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.hangup").size() == 2; }, 5000));
    answerHangUp(true);
    ASSERT_TRUE(waitFor([&] { return !session->voiceStreamManager(); }, 5000));
    spin(300);
    // The one call is the listen-only call from the start. A second would be the microphone
    // request surviving its failed hang-up.
    EXPECT_EQ(server->commands("voiceconf.call").size(), 1);
    EXPECT_FALSE(voice->callActive());
}

TEST_F(MicrophoneCommands, ServerSideDisconnectEndsTheCall) {
    request(true, false);
    ASSERT_TRUE(joined(true));
    server->control(
        QJsonObject{{"invoke", "disconnectedFromJoinVoiceConferenceCallback"}, {"args", QJsonArray{"bye"}}});
    // The end of the call must be known here before the next request goes out, or that request
    // would begin with a hang-up.
    ASSERT_TRUE(waitFor([&] { return !voice->callActive(); }, 5000));
    // The next request calls at once: there is no call left to hang up.
    request(true, false);
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.call").size() == 2 && settled(); }, 8000));
    EXPECT_TRUE(server->commands("voiceconf.hangup").isEmpty());
    ASSERT_TRUE(joined(true));
}

TEST_F(MicrophoneCommands, MicrophoneLockDuringACall) {
    auto me = session->userList()->me();
    request(false, true);
    ASSERT_TRUE(joined(false));
    // Listen-only already: the lock asks for nothing new.
    me->setLocked(true);
    session->lockSettings()->setDisableMic(true);
    // The signal is dispatched by hand, since it is what the client reacts to. In a listen-only
    // call it must cause no hang-up.
    session->lockSettings()->disableMicSignal().dispatch(true);
    spin(300);
    EXPECT_TRUE(server->commands("voiceconf.hangup").isEmpty());

    // The user's locked flag is cleared but setDisableMic(true) is not taken back in this test.
    // The microphone request below therefore passes because the user is not locked, and the second
    // lock needs only the flag and the signal.
    session->lockSettings()->disableMicSignal().dispatch(false);
    me->setLocked(false);
    request(true, false);
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.hangup").size() == 1; }, 5000));
    answerHangUp(true);
    ASSERT_TRUE(joined(true));
    // With the microphone: to listen-only.
    me->setLocked(true);
    session->lockSettings()->disableMicSignal().dispatch(true);
    // Both flags of the user change within the dispatch, before the server has seen or answered
    // the hang-up.
    EXPECT_FALSE(me->voiceJoined());
    EXPECT_TRUE(me->listenOnly());
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.hangup").size() == 2; }, 5000));
    answerHangUp(true);
    ASSERT_TRUE(waitFor([&] { return server->commands("voiceconf.call").size() == 3 && settled(); }, 8000));
    // The third call after listen-only and microphone, and listen-only again: its fourth argument
    // is "true".
    EXPECT_EQ(server->commands("voiceconf.call").last()["args"].toArray().at(3).toString(), "true");
}

TEST_F(MicrophoneCommands, StoredGainAndPushToTalk) {
    auto save = ctx.injector().get<ISaveData>();
    struct Row {
        QVariant stored;
        bool pushToTalk;
        int defaultGain, micGain;
    };
    // A stored gain of 0 counts like none stored, and both give 50. With push-to-talk the stored
    // 70 is kept as the default gain while the engine starts at 0, so the microphone is silent
    // until it is opened.
    const Row rows[] = {{QVariant(), false, 50, 50},
                        {QVariant(0), false, 50, 50},
                        {QVariant(70), false, 70, 70},
                        {QVariant(70), true, 70, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stored.toString().toStdString() + (r.pushToTalk ? " push-to-talk" : ""));
        newLink();
        // Gain and push-to-talk are set before the request, as publishing reads them when the call
        // joins. The listeners are added afterwards, so they hear only what the call brings.
        save->save(ISaveData::MIC_GAIN, r.stored);
        session->setPushToTalk(r.pushToTalk);
        QStringList order;
        session->pushToTalkSignal().add([&] { order << "pushToTalk"; });
        session->micEnabledSignal().add([&](bool v) {
            // Only the switch to true is noted; a report of false says nothing about the order
            // under test, which is push-to-talk before the microphone.
            if (v) order << "micEnabled";
        });
        request(true, false);
        ASSERT_TRUE(joined(true));
        auto m = session->voiceStreamManager();
        EXPECT_EQ(m->defaultGain(), r.defaultGain);
        EXPECT_EQ(m->engine()->gain(), r.micGain);
        EXPECT_EQ(order, (r.pushToTalk ? QStringList{"pushToTalk", "micEnabled"} : QStringList{"micEnabled"}));
        // The listeners hold a reference to this row's order list. They must be gone before it
        // leaves scope, because the next newLink() closes the call and may set off the signals
        // again.
        session->pushToTalkSignal().removeAll();
        session->micEnabledSignal().removeAll();
    }
    save->save(ISaveData::MIC_GAIN, QVariant());
    session->setPushToTalk(false);
}

TEST_F(MicrophoneCommands, NoUsableMicrophoneStillHearsTheMeeting) {
    // A lone "Unknown Microphone" does not count as usable. The request still asks for the
    // microphone, so joined(true) would never hold and the test waits for audio alone.
    devices->names = {QStringLiteral("Unknown Microphone")};
    request(true, false);
    ASSERT_TRUE(waitFor([&] { return settled() && session->audioEnabled(); }, 8000));
    spin(200);
    EXPECT_FALSE(session->micEnabled());
    ASSERT_TRUE(session->voiceStreamManager());
    EXPECT_FALSE(session->voiceStreamManager()->isMicEnabled());
}

TEST_F(MicrophoneCommands, LeavingTheMeetingHangsUpAndClosesTheStreams) {
    request(true, false);
    ASSERT_TRUE(joined(true));
    auto m = session->voiceStreamManager();
    voice->disconnect(true);
    // Streams and flags are checked with no wait: disconnect() clears them itself and does not
    // need the server's answer, which never comes here. Only the hang-up has to travel, so only
    // that check waits.
    EXPECT_FALSE(session->voiceStreamManager());
    EXPECT_FALSE(m->isMicEnabled());
    EXPECT_FALSE(session->micEnabled());
    EXPECT_FALSE(session->audioEnabled());
    EXPECT_TRUE(waitFor([&] { return server->commands("voiceconf.hangup").size() == 1; }, 5000));
}

TEST_F(MicrophoneCommands, MuteTogglesTheServersMute) {
    // Gives the recorder mapped in SetUp; had the real service been left in place, the cast would
    // yield null.
    auto users = std::dynamic_pointer_cast<RecordingUsers>(ctx.injector().get<IUsersService>());
    auto mute = ctx.injector().get<MicrophoneMuteSignal>();
    auto u = std::make_shared<User>();
    u->setUserID(QStringLiteral("u-1"));
    mute->dispatch(u);
    // The muted flag picks the request: false sends mute, true sends unmute. It is set by hand
    // because the command leaves it alone, and without this line the second dispatch would mute
    // again.
    u->setMuted(true);
    mute->dispatch(u);
    // A null user is ignored and adds no third entry.
    mute->dispatch(nullptr);
    EXPECT_EQ(users->sent, (QStringList{"mute u-1", "unmute u-1"}));
    EXPECT_TRUE(u->muted());  // no local flag changes
}
