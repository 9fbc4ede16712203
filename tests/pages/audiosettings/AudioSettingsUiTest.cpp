// The real root offscreen with the audio settings page on screen, on a phone and on a tablet in
// landscape: in a call with the microphone on fake devices (the meter moving), and on this
// machine's own devices. PNGs land in <build>/screens. Taps go through the layout.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Main.h"
#include "core/connection/ShareMicrophoneSignal.h"
#include "core/connection/VoiceStreamManager.h"
#include "core/shell/MainParts.h"
#include "model/IConferenceParameters.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "support/FakeAudio.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

// Searches depth first and returns the first item with this name that is visible and has a width.
// QQuickItem::isVisible() also takes hidden parents into account, so an item on a covered page
// does not match. The tests use a null result to say that something is not on screen.
QQuickItem* findShown(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible() && root->width() > 0) return root;
    for (auto* child : root->childItems())
        if (auto* found = findShown(child, name)) return found;
    return nullptr;
}

// Runs the application's own root in a window of the given size, with one user signed in. The
// order of the members matters: root comes first and is destroyed last, and idle comes before
// streams, so the connection outlives the manager that was given it.
struct Screen {
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<FakeAudioDevices> devices;
    qv::rtmp::NetConnection idle;
    std::shared_ptr<VoiceStreamManager> streams;
    QStringList sent;

    Screen(int w, int h, bool fakeDevices) {
        // Set before start() so that the application sees it from the beginning. The destructor
        // takes it back, as an environment variable would reach later tests in the same process.
        qputenv("QV_SCREEN_DPI", "160");
        root.start();
        window = root.window();
        if (!window) return;
        window->resize(w, h);
        auto& in = root.context().injector();
        if (fakeDevices) {
            // Mapped before a page that uses sound is pushed. With fakeDevices false the mapping
            // stays as it is, and devices remains null.
            in.mapShared<qv::audio::IAudioDevices, FakeAudioDevices>();
            devices = std::dynamic_pointer_cast<FakeAudioDevices>(in.get<qv::audio::IAudioDevices>());
            devices->source.sampleRate = 16000;
            devices->source.samples = speechLike(16000, 2.0, 0.2);
        }
        ui = std::dynamic_pointer_cast<UserUISession>(in.get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(in.get<IUserSession>());
        in.get<ShareMicrophoneSignal>()->add([this](const ShareMicrophoneOptions& o) {
            // The microphone comes first, then listen-only: "0 1" is a request to listen without a
            // microphone.
            sent << QStringLiteral("%1 %2").arg(o.shareMic).arg(o.listenOnly);
        });
        in.get<IConferenceParameters>()->load(QJsonObject{{"fullname", "Ann Lee"}, {"role", "VIEWER"}, {"room", "r"}});
        root.parts().topActionBar().setVisibility(true);
        root.parts().bottomMenu().setVisibility(true);
        // The session and the user added below carry the same id; the tests fetch this user again
        // through userList()->me().
        session->setUserId("w_1");
        auto me = std::make_shared<User>();
        me->setUserID("w_1");
        me->setName("Ann Lee");
        session->userList()->addUser(me);
        // Forms the bottom of the page stack. The join check test expects to land here after its
        // continue button is tapped.
        ui->pushPage(PagesENUM::VIDEO_CHAT);
    }
    ~Screen() {
        // Takes the manager out of the session while the connection and the manager are still
        // alive, since members are destroyed only after this body has run.
        session->setVoiceStreamManager(nullptr);
        qunsetenv("QV_SCREEN_DPI");
    }
    // Resizing a window takes effect through events, so this polls for up to two seconds until the
    // stage has the window's size. Page changes before that could still work with the old size.
    void ready() const {
        const double w = window->width(), h = window->height();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return root.parts().stageWidth() == w && root.parts().stageHeight() == h; }, 2000));
        settle();
    }
    void settle() const {
        // Gives a page change time to begin. Without this wait the poll below could find the stack
        // not yet busy and return too early; the wait at the end leaves time for the last layout
        // and drawing.
        QTest::qWait(30);
        QQuickItem* stack = window->findChild<QQuickItem*>("pageStack");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000));
        QTest::qWait(30);
    }
    QQuickItem* shown(const char* name) const { return findShown(window->contentItem(), name); }
    // Clicks the middle of the item in window coordinates, so an item lying on top would receive
    // the click, as with a finger. The item must not be null.
    void tap(QQuickItem* item) const {
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    bool save(const QString& file) const { return window->grabWindow().save(screensDir() + "/" + file); }
};

}  // namespace

TEST(AudioSettingsUi, InACallWithTheMicrophone) {
    for (const auto& [w, h, size] : {std::tuple{360, 640, "phone"}, std::tuple{1280, 800, "tablet"}}) {
        SCOPED_TRACE(size);
        Screen s(w, h, true);
        ASSERT_NE(s.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
        s.ready();
        auto me = s.session->userList()->me();
        me->setVoiceJoined(true);
        s.session->setPushToTalk(false);
        s.streams = std::make_shared<VoiceStreamManager>(s.devices);
        // The last argument is false, so push-to-talk does not hold the microphone at 0 and the
        // meter has something to show.
        s.streams->publish(&s.idle, QStringLiteral("mic"), QStringLiteral("SPEEX"), false);
        s.session->setVoiceStreamManager(s.streams);
        s.ui->pushPage(PagesENUM::PROFILE);
        s.ui->pushPage(PagesENUM::AUDIOSETTINGS);
        s.settle();
        ASSERT_NE(s.shown("AudioSettingsPage"), nullptr);
        EXPECT_EQ(s.root.parts().pageName().text(), "Audio settings");
        EXPECT_EQ(s.shown("deviceNotice"), nullptr);
        EXPECT_EQ(s.shown("continueToMeeting"), nullptr);
        // Looked up with findChild because findShown skips items without a width, and the mask
        // shrinks as the level rises.
        auto* mask = s.window->findChild<QQuickItem*>("micActivityMask0");
        QQuickItem* meter = s.shown("micActivity0");
        ASSERT_TRUE(mask && meter);
        // The meter moves: the mask leaves part of the bar uncovered.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return mask->width() > meter->width() * 0.05 && mask->width() < meter->width() * 0.8; }, 3000))
            << mask->width() << " " << meter->width() << " " << s.streams->getMicActivityLevel();
        EXPECT_TRUE(s.save(QStringLiteral("audio-settings-call-%1.png").arg(size)));
        // The microphone switch, tapped off: a listen-only request.
        s.tap(s.shown("enableMic0"));
        s.settle();
        EXPECT_EQ(s.sent, QStringList{"0 1"});
    }
}

TEST(AudioSettingsUi, ThisMachinesDevicesDuringTheJoinCheck) {
    for (const auto& [w, h, size] : {std::tuple{360, 640, "phone"}, std::tuple{1280, 800, "tablet"}}) {
        SCOPED_TRACE(size);
        Screen s(w, h, false);
        ASSERT_NE(s.window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window));
        s.ready();
        // Listening only together with the automatic join is the state in which the page offers
        // its continue button.
        s.session->userList()->me()->setListenOnly(true);
        s.session->setPhoneAutoJoin(true);
        s.ui->pushPage(PagesENUM::AUDIOSETTINGS);
        s.settle();
        ASSERT_NE(s.shown("AudioSettingsPage"), nullptr);
        ASSERT_NE(s.shown("continueToMeeting"), nullptr);
        auto devices = s.root.context().injector().get<qv::audio::IAudioDevices>();
        const bool none = !devices->microphoneSupported() && !devices->hasOutput();
        // The expectation is worked out from the devices found, so the test holds on any machine.
        // One with speakers but no default microphone must show the notice; one with both must
        // not.
        EXPECT_EQ(s.shown("deviceNotice") != nullptr,
                  none || !devices->hasDefaultMicrophone() || !devices->hasOutput());
        EXPECT_TRUE(s.save(QStringLiteral("audio-settings-check-%1.png").arg(size)));
        s.tap(s.shown("continueToMeeting"));
        s.settle();
        EXPECT_EQ(s.ui->currentPage(), PagesENUM::VIDEO_CHAT);
    }
}
