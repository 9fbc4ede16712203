// The audio settings page's mediator on a fake view, in the whole wiring on the fake runtime:
// what it shows at the start, the request each switch sends, the gain, the meter, the lock, the
// turn of a tablet and the end of the page.
#include <gtest/gtest.h>

#include "core/ISaveData.h"
#include "core/connection/ShareMicrophoneSignal.h"
#include "core/connection/VoiceStreamManager.h"
#include "core/shell/MainParts.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/FakeAudio.h"
#include "support/PageContext.h"
#include "support/Wait.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/audiosettings/IAudioSettingsView.h"

namespace {

// Stands in for the page's layout. The mediator gets the real part objects by reference, so a test
// works a control through toggle, move or click and reads back from the same object what the
// mediator wrote to it. One instance lives as long as the fixture and is opened and closed several
// times, so the parts keep their state from one opening to the next.
class FakeAudioSettingsView : public QObject, public IAudioSettingsView {
public:
    ToggleSwitchPart mic, audio, ptt;
    ViewButton cont;
    SliderPart gain;
    RectPart mask, meter;
    ViewLabel notice;
    int disposed = 0;
    ToggleSwitchPart& enableMic() override { return mic; }
    ToggleSwitchPart& enableAudio() override { return audio; }
    ToggleSwitchPart& enablePushToTalk() override { return ptt; }
    ViewButton& continueBtn() override { return cont; }
    SliderPart& gainSlider() override { return gain; }
    RectPart& micActivityMask() override { return mask; }
    RectPart& micActivity() override { return meter; }
    ViewLabel& deviceNotice() override { return notice; }
    void dispose() override { ++disposed; }
    // "audio mic ptt", each on (1) or off (0), a disabled switch in brackets.
    QString switches() const {
        QString s;
        // The order differs from that of the members: audio comes before the microphone. "1[1]0"
        // therefore means audio on, microphone on but disabled, push-to-talk off and enabled.
        for (const ToggleSwitchPart* p : {&audio, &mic, &ptt}) {
            const QChar c = p->on() ? '1' : '0';
            s += p->enabled() ? QString(c) : QStringLiteral("[") + c + "]";
        }
        return s;
    }
};

class AudioSettingsPage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pc.started());
        // Swapped in before a test opens the page, so the notice, the gain and the meter depend on
        // values the test sets and not on the machine's own devices.
        devices = pc.replaceService<qv::audio::IAudioDevices, FakeAudioDevices>();
        auto& in = pc.ctx.injector();
        save = in.get<ISaveData>();
        // An invalid QVariant stands for no stored gain, so the slider starts at
        // SliderPart::kInitialValue whatever was saved before.
        save->save(ISaveData::MIC_GAIN, QVariant());
        // No voice link in the session: the command runs and places nothing.
        in.get<ShareMicrophoneSignal>()->add([this](const ShareMicrophoneOptions& o) {
            // The bools print as 0 or 1, so turning the microphone on reads "shareMic=1
            // listenOnly=0". EachSwitchSendsItsRequest relies on this form: it checks the start
            // and the end of the string.
            sent << QStringLiteral("shareMic=%1 listenOnly=%2").arg(o.shareMic).arg(o.listenOnly);
        });
        me()->setUserID(QStringLiteral("me-1"));
        pc.englishTexts();
        pc.phone();
    }
    // Closes the page when a failed ASSERT has left the test early. After a normal stop() this
    // call does nothing.
    void TearDown() override { stop(); }
    std::shared_ptr<User> me() { return session->userList()->me(); }
    void stage(double w, double h) { pc.stage(w, h); }
    void start() { pc.ctx.mediators().viewAdded(&view); }
    // The flag lets viewRemoved go out once for each open(), however often stop() is called.
    void stop() {
        if (started) pc.ctx.mediators().viewRemoved(&view);
        started = false;
    }
    void open() {
        start();
        started = true;
    }

    // Must stay the first data member: the three references below bind to its members, and members
    // are initialised in order of declaration. It is also destroyed last, after the view and the
    // devices.
    PageContext pc;
    std::shared_ptr<UserUISession>& ui = pc.ui;
    std::shared_ptr<MainParts>& parts = pc.parts;
    std::shared_ptr<UserSession>& session = pc.session;
    std::shared_ptr<FakeAudioDevices> devices;
    std::shared_ptr<ISaveData> save;
    FakeAudioSettingsView view;
    QStringList sent;
    bool started = false;
};

}  // namespace

// Every row sets the user and the session first and opens the page afterwards, because the
// switches are checked straight after opening, with no signal in between.
TEST_F(AudioSettingsPage, StartShowsTheVoiceStateOfTheLocalUser) {
    struct Row {
        const char* what;
        bool voiceJoined, listenOnly, pushToTalk, autoJoin, lock;
        QString switches;
        bool continueShown;
    };
    const Row rows[] = {
        {"not in audio", false, false, false, false, false, "00[0]", false},
        {"listening", false, true, false, false, false, "10[0]", false},
        {"with the microphone", true, false, false, false, false, "110", false},
        {"with push-to-talk", true, false, true, false, false, "111", false},
        {"the join's audio check offers push-to-talk", false, true, false, true, false, "10[1]", true},
        {"locked, and joined with the microphone", true, false, false, false, true, "1[1]0", false},
        {"locked, listening", false, true, false, false, true, "1[0][0]", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        me()->setVoiceJoined(r.voiceJoined);
        me()->setListenOnly(r.listenOnly);
        me()->setLocked(r.lock);
        // A locked row sets both the user's own lock flag and the session's microphone lock. Both
        // are written in every row, so a lock does not carry over into the next one.
        session->lockSettings()->setDisableMic(r.lock);
        session->setPushToTalk(r.pushToTalk);
        session->setPhoneAutoJoin(r.autoJoin);
        // The view outlives the row. The push-to-talk row ends with this switch on, and the next
        // row expects it on again; without the reset the leftover state could pass for the page's
        // own work.
        view.ptt.setOn(false);
        open();
        EXPECT_EQ(view.switches(), r.switches);
        EXPECT_EQ(view.cont.shows(), r.continueShown);
        EXPECT_EQ(parts->pageName().text(), QStringLiteral("Audio settings"));
        EXPECT_TRUE(parts->backBtn().visible());
        EXPECT_FALSE(parts->profileBtn().visible());
        EXPECT_FALSE(view.notice.shows());
        stop();
        // The audio check is offered once: the end of the page clears it.
        EXPECT_FALSE(session->phoneAutoJoin());
        // The count runs on over all the rows because they share one view, so it is only checked
        // for a lower bound.
        EXPECT_GE(view.disposed, 1);
    }
}

// Each toggle must give exactly the listed requests, even when it moves a second switch as well.
// Turning the microphone on from "00" also turns audio on, giving "110", and still sends one
// request.
TEST_F(AudioSettingsPage, EachSwitchSendsItsRequest) {
    struct Row {
        const char* what;
        bool voiceJoined, listenOnly, pushToTalk;
        // A pointer to member, so the table can name a switch without holding a view; the loop
        // applies it to the fixture's view with view.*r.control.
        ToggleSwitchPart FakeAudioSettingsView::*control;
        bool to;
        // Empty for a toggle that must send nothing; the checks on the local user are then
        // skipped.
        QStringList expected;
        QString switches;
        bool pushToTalkAfter;
    };
    const Row rows[] = {
        {"audio off with the microphone on",
         true,
         false,
         true,
         &FakeAudioSettingsView::audio,
         false,
         {"shareMic=0 listenOnly=0"},
         "00[1]",
         false},
        {"microphone on while audio is off",
         false,
         false,
         false,
         &FakeAudioSettingsView::mic,
         true,
         {"shareMic=1 listenOnly=0"},
         "110",
         false},
        {"microphone off while audio is on",
         true,
         false,
         true,
         &FakeAudioSettingsView::mic,
         false,
         {"shareMic=0 listenOnly=1"},
         "10[1]",
         false},
        {"audio on",
         false,
         false,
         false,
         &FakeAudioSettingsView::audio,
         true,
         {"shareMic=0 listenOnly=1"},
         "10[0]",
         false},
        {"push-to-talk on sends nothing", true, false, false, &FakeAudioSettingsView::ptt, true, {}, "111", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The list belongs to the fixture and would otherwise still hold the request of the row
        // before.
        sent.clear();
        me()->setVoiceJoined(r.voiceJoined);
        me()->setListenOnly(r.listenOnly);
        session->setPushToTalk(r.pushToTalk);
        open();
        (view.*r.control).toggle(r.to);
        EXPECT_EQ(sent, r.expected);
        EXPECT_EQ(view.switches(), r.switches);
        EXPECT_EQ(session->pushToTalk(), r.pushToTalkAfter);
        if (!r.expected.isEmpty()) {
            // The request is written into the local user first.
            EXPECT_EQ(me()->voiceJoined(), r.expected[0].startsWith("shareMic=1"));
            // In the first row "shareMic=0 listenOnly=0" makes both flags false, which is how the
            // model shows a user who has left audio altogether.
            EXPECT_EQ(me()->listenOnly(), r.expected[0].endsWith("listenOnly=1"));
        }
        stop();
    }
}

// During the join's audio check the microphone switch also turns push-to-talk on. In the table of
// EachSwitchSendsItsRequest the same toggle, without the check, leaves it off.
TEST_F(AudioSettingsPage, AudioJoinCheckTurnsPushToTalkOnWithTheMicrophone) {
    me()->setListenOnly(true);
    session->setPhoneAutoJoin(true);
    open();
    view.mic.toggle(true);
    EXPECT_TRUE(session->pushToTalk());
    EXPECT_EQ(sent, QStringList{"shareMic=1 listenOnly=0"});
    // Turning the tablet changes nothing during the check.
    ui->pushPage(PagesENUM::AUDIOSETTINGS);
    // The same size moves the page into SPLITSETTINGS in
    // TurningATabletMovesThePageIntoTheSplitSettings; here the running check holds it back.
    stage(1280, 800);
    EXPECT_EQ(ui->currentPage(), PagesENUM::AUDIOSETTINGS);
    view.cont.click();
    stop();
}

TEST_F(AudioSettingsPage, LockAndStreamReportsMoveTheSwitches) {
    me()->setVoiceJoined(true);
    open();
    // Dispatches the signal itself and does not call the setter, so the page has to act on the
    // value that the signal carries.
    session->lockSettings()->disableMicSignal().dispatch(true);
    EXPECT_EQ(view.switches(), "1[0]0");
    view.mic.toggle(true);  // disabled: no toggle
    EXPECT_TRUE(sent.isEmpty());
    session->lockSettings()->disableMicSignal().dispatch(false);
    // Lifting the lock enables the switch but does not turn the microphone back on, although the
    // local user still counts as joined by voice.
    EXPECT_EQ(view.switches(), "100");
    session->setMicEnabled(true);
    EXPECT_TRUE(view.mic.on());
    session->setAudioEnabled(false);
    EXPECT_FALSE(view.audio.on());
    // LISTEN_ONLY for the local user reads the user again; other notices change nothing.
    me()->setVoiceJoined(false);
    me()->setListenOnly(true);
    // The signal may come without a user, and the page has to get past that without touching the
    // switches.
    session->userList()->userChangeSignal().dispatch(nullptr, UserList::LISTEN_ONLY);
    auto other = std::make_shared<User>();
    other->setUserID("u-2");
    session->userList()->userChangeSignal().dispatch(other, UserList::LISTEN_ONLY);
    session->userList()->userChangeSignal().dispatch(me(), UserList::MUTE);
    // Still the state left by setMicEnabled(true) and setAudioEnabled(false) above. The user model
    // already says listening only, so a page that reacted to one of the three notices would show
    // "100" here.
    EXPECT_EQ(view.switches(), "010");
    session->userList()->userChangeSignal().dispatch(me(), UserList::LISTEN_ONLY);
    EXPECT_EQ(view.switches(), "100");
    // Covers the whole test: switches moved by the page itself must not be taken for a user's
    // toggle, or each report would send a new request.
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(AudioSettingsPage, GainIsStoredAndSetOnTheCallsMicrophone) {
    // Never connected; publish() just needs a connection to be given. It is declared before the
    // manager so that it outlives the local pointer to it.
    qv::rtmp::NetConnection idle;
    auto m = std::make_shared<VoiceStreamManager>(devices);
    m->publish(&idle, QStringLiteral("mic"), QStringLiteral("SPEEX"), true);  // push-to-talk holds it at 0
    session->setVoiceStreamManager(m);
    open();
    EXPECT_EQ(view.gain.value(), SliderPart::kInitialValue);
    view.gain.move(7);
    // One step of the slider is ten units of gain, so 7 is stored as 70. The loop below checks the
    // way back, from 70 to 7.
    EXPECT_EQ(save->read(ISaveData::MIC_GAIN).toInt(), 70);
    EXPECT_EQ(m->defaultGain(), 70);
    // Not live while push-to-talk holds it.
    EXPECT_EQ(m->engine()->gain(), 0);
    // Ends the hold of push-to-talk, and the gain chosen meanwhile becomes the live one.
    m->unmuteMic();
    EXPECT_EQ(m->engine()->gain(), 70);
    stop();
    // The session outlives this test's local connection, so it has to give up the manager before
    // that connection goes out of scope.
    session->setVoiceStreamManager(nullptr);
    // A stored 0 counts as no stored gain: the slider shows its initial value and not 0.
    for (const auto& [stored, slider] : {std::pair{QVariant(70), 7.0}, {QVariant(0), SliderPart::kInitialValue}}) {
        // Puts the reused slider back first. It still stands at 7 from the move above, which would
        // satisfy the first pair without the stored value being read.
        view.gain.setValue(SliderPart::kInitialValue);
        save->save(ISaveData::MIC_GAIN, stored);
        open();
        EXPECT_EQ(view.gain.value(), slider);
        stop();
    }
}

TEST_F(AudioSettingsPage, MeterFollowsTheMicrophoneEvery100Ms) {
    view.gain.setWidth(200);
    view.meter.setX(16);
    view.meter.setWidth(200);
    // A position the page would not compute from these widths, so any write to the mask shows.
    view.mask.setX(-1);
    open();
    view.gain.setWidth(200);  // the layout's width, reported
    // No call: the mask stays.
    spin(250);
    EXPECT_EQ(view.mask.x(), -1);
    qv::rtmp::NetConnection idle;
    auto m = std::make_shared<VoiceStreamManager>(devices);
    devices->source.sampleRate = 16000;
    // The samples are made for the same 16000 rate that the source reports in the line above.
    devices->source.samples = speechLike(16000, 1.0, 0.5);
    session->setVoiceStreamManager(m);
    // At one reading every 100 ms, 250 ms leaves room for at least two.
    spin(250);
    EXPECT_EQ(view.mask.width(), 200);  // no microphone: level 0, the whole bar covered
    EXPECT_EQ(view.mask.x(), 16);
    m->publish(&idle, QStringLiteral("mic"), QStringLiteral("SPEEX"), false);
    // The mask covers the silent part of the bar. With a bar 200 wide, a mask under 100 means a
    // level above 50, which is checked again below against the manager's own reading.
    ASSERT_TRUE(waitFor([&] { return view.mask.width() < 100; }, 3000));
    // The right edges of mask and bar stay together at 16 + 200 = 216. A mask 80 wide, for
    // example, starts at 136 and leaves the left part of the bar open.
    EXPECT_DOUBLE_EQ(view.mask.x(), 16 + 200 - view.mask.width());
    const int level = m->getMicActivityLevel();
    EXPECT_GT(level, 50);
    stop();
    session->setVoiceStreamManager(nullptr);
}

TEST_F(AudioSettingsPage, TurningATabletMovesThePageIntoTheSplitSettings) {
    ui->pushPage(PagesENUM::PROFILE);
    ui->pushPage(PagesENUM::AUDIOSETTINGS);
    open();
    stage(640, 360);  // a phone on its side: nothing
    EXPECT_EQ(ui->currentPage(), PagesENUM::AUDIOSETTINGS);
    stage(1280, 800);
    EXPECT_EQ(ui->currentPage(), PagesENUM::SPLITSETTINGS);
    // The split page gets the name of the page it replaces as its details, so it can open on the
    // same settings.
    EXPECT_EQ(ui->currentPageDetails().text(), PagesENUM::AUDIOSETTINGS);
    stop();
}

// The devices are set before each opening and the notice is compared word for word with the
// English texts loaded in SetUp. With both devices present it must be hidden and its text empty.
TEST_F(AudioSettingsPage, SaysWhenTheDeviceHasNoSound) {
    struct Row {
        const char* what;
        bool microphone, speaker;
        QString text;
    };
    const Row rows[] = {
        {"both", true, true, ""},
        {"no microphone", false, true, "This device has no microphone: you can listen only."},
        {"nothing", false, false,
         "This device has no microphone and no speaker: you take part listen-only, in silence."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        devices->supported = r.microphone;
        devices->speaker = r.speaker;
        open();
        EXPECT_EQ(view.notice.shows(), !r.text.isEmpty());
        EXPECT_EQ(view.notice.text(), r.text);
        stop();
    }
}
