/*
 * Drives the mediators of the top bar's controls with fake views that only record what they are
 * told. A test hands a fake to viewAdded, changes the user list or the session, and reads the
 * fake's fields; a click goes the other way, from the fake's signal through the mediator to a
 * request that the TopBar fixture logs. Each fake lives on the test's stack, so viewRemoved has to
 * come before the test ends, and several tests go on to check that a removed view is no longer
 * updated.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "ShellFixture.h"
#include "command/MicrophoneMuteSignal.h"
#include "command/ShareCameraSignal.h"
#include "core/connection/VideoConnection.h"
#include "core/runtime/CameraPosition.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "view/ui/mic/IMicButton.h"
#include "view/ui/recording/IRecordingStatus.h"
#include "view/ui/swapcamera/ISwapCameraButton.h"
#include "view/ui/video/IVideoButton.h"

namespace {

// What every control view records: its visibility, its place in the layout, and its clicks.
struct FakeControl : QObject {
    // Starts as shown, so a button found hidden right after viewAdded was hidden by its mediator
    // and not by default.
    bool visible = true;
    bool included = true;
    // A count and not a flag, so that disposing twice would show.
    int disposed = 0;
    ControlClickSignal clicks;
};

class FakeMicButton : public FakeControl, public IMicButton {
public:
    void setVisibility(bool v) override { visible = included = v; }
    bool muted() const override { return muted_; }
    void setMuted(bool m) override {
        muted_ = m;
        // Empty until the first call, so "unmuted" right after viewAdded proves that the mediator
        // set the state at the start.
        state = m ? "muted" : "unmuted";
    }
    ControlClickSignal& clickSignal() override { return clicks; }
    void dispose() override { ++disposed; }
    bool muted_ = false;
    QString state;
};

class FakeVideoButton : public FakeControl, public IVideoButton {
public:
    void setVisibility(bool v) override { visible = included = v; }
    ControlClickSignal& clickSignal() override { return clicks; }
    void dispose() override { ++disposed; }
};

class FakeSwapButton : public FakeControl, public ISwapCameraButton {
public:
    // Kept apart from the layout flag, unlike in the other fakes, because this button can be
    // hidden and still hold its place.
    void setVisibility(bool v) override { visible = v; }
    void setIncludeInLayout(bool i) override { included = i; }
    ControlClickSignal& clickSignal() override { return clicks; }
    void dispose() override { ++disposed; }
};

class FakeRecordingStatus : public FakeControl, public IRecordingStatus {
public:
    void setVisibility(bool v) override { visible = included = v; }
    // The width that the recording test expects back as the title's left padding.
    double styleWidth() const override { return 28; }
    void dispose() override { ++disposed; }
};

struct TopBar : ShellFixture {
    std::shared_ptr<UserSession> session;
    std::shared_ptr<UserList> users;
    std::vector<std::shared_ptr<User>> muteRequests;
    std::vector<std::pair<bool, QString>> cameraRequests;

    void SetUp() override {
        // The base comes first: it sets up the context that the lines below take their objects
        // from.
        ShellFixture::SetUp();
        // The tests call setters of the concrete session, so the injected interface is cast back.
        // If that fails, the fatal check ends SetUp and gtest skips the test body.
        session = std::dynamic_pointer_cast<UserSession>(ctx.injector().get<IUserSession>());
        ASSERT_TRUE(session);
        users = session->userList();
        // Record what the controls ask for, beside the commands.
        ctx.injector().get<MicrophoneMuteSignal>()->add(
            [this](const std::shared_ptr<User>& u) { muteRequests.push_back(u); });
        ctx.injector().get<ShareCameraSignal>()->add(
            [this](const bool& on, const QString& pos) { cameraRequests.emplace_back(on, pos); });
        // The own id is set before the user is added; the check below makes sure that the list
        // then took "me1" for the local user.
        session->setUserId("me1");
        auto me = std::make_shared<User>();
        me->setUserID("me1");
        users->addUser(me);
        ASSERT_TRUE(users->me()->me());
        auto other = std::make_shared<User>();
        other->setUserID("other");
        users->addUser(other);
    }
};

}  // namespace

TEST_F(TopBar, MicrophoneButtonFollowsVoiceAndMicrophoneFlags) {
    FakeMicButton mic;
    ctx.mediators().viewAdded(&mic);
    EXPECT_FALSE(mic.visible);
    EXPECT_EQ(mic.state, "unmuted");

    // Each step, and whether the button shows and is muted after it.
    const struct {
        const char* name;
        std::function<void()> step;
        bool visible;
        bool muted;
    } steps[] = {
        {"joins the conference", [&] { users->userJoinAudio("me1", "v1", false, false); }, true, false},
        {"the microphone works", [&] { session->setMicEnabled(true); }, true, false},
        {"the microphone fails", [&] { session->setMicEnabled(false); }, false, false},
        {"a voice change ignores the microphone flag", [&] { users->userJoinAudio("me1", "v1", false, false); }, true,
         false},
        {"the server mutes the user", [&] { users->userMuteChange("v1", true); }, true, true},
        {"another user's changes are not ours",
         [&] {
             users->userJoinAudio("other", "v2", false, false);
             users->userLeaveAudio("other");
         },
         true, true},
        {"unmuted", [&] { users->userMuteChange("v1", false); }, true, false},
        {"leaves the conference", [&] { users->userLeaveAudio("me1"); }, false, false},
        {"microphone without the conference", [&] { session->setMicEnabled(true); }, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        EXPECT_EQ(mic.visible, s.visible);
        EXPECT_EQ(mic.included, s.visible);
        EXPECT_EQ(mic.muted_, s.muted);
        EXPECT_EQ(mic.state, s.muted ? "muted" : "unmuted");
    }

    mic.clicks.dispatch();
    ASSERT_EQ(muteRequests.size(), 1u);
    EXPECT_EQ(muteRequests[0], users->me());

    ctx.mediators().viewRemoved(&mic);
    EXPECT_EQ(mic.disposed, 1);
    // The last step left the button hidden, so a listener that outlived the removal would show it
    // here.
    users->userJoinAudio("me1", "v1", false, false);
    EXPECT_FALSE(mic.visible);
    mic.clicks.dispatch();
    EXPECT_EQ(muteRequests.size(), 1u);
}

TEST_F(TopBar, MicrophoneButtonStartsFromTheSessionAsItIs) {
    // All of this happens before the view exists, so the mediator gets no change to react to and
    // has to read the present state. The third argument joins the user muted.
    users->userJoinAudio("me1", "v1", true, false);
    session->setMicEnabled(true);
    FakeMicButton mic;
    ctx.mediators().viewAdded(&mic);
    EXPECT_TRUE(mic.visible);
    EXPECT_TRUE(mic.muted_);
    EXPECT_EQ(mic.state, "muted");
    ctx.mediators().viewRemoved(&mic);
}

TEST_F(TopBar, CameraButtonShowsWhileSharingAndStopsIt) {
    FakeVideoButton video;
    ctx.mediators().viewAdded(&video);
    EXPECT_FALSE(video.visible);
    users->userStreamChange("me1", true, "stream-1");
    EXPECT_TRUE(video.visible);
    // Another user's stream ending must not hide the button while the own camera is still shared.
    users->userStreamChange("other", false);
    EXPECT_TRUE(video.visible);
    video.clicks.dispatch();
    ASSERT_EQ(cameraRequests.size(), 1u);
    // A request to stop: false, with no camera position.
    EXPECT_EQ(cameraRequests[0], std::make_pair(false, QString()));
    users->userStreamChange("me1", false);
    EXPECT_FALSE(video.visible);
    EXPECT_FALSE(video.included);
    ctx.mediators().viewRemoved(&video);
    EXPECT_EQ(video.disposed, 1);
}

TEST_F(TopBar, SwapButtonNeedsTwoCamerasAndSwitchesThePosition) {
    auto link = std::make_shared<VideoConnection>();
    session->setVideoConnection(link);

    // Set before viewAdded, since the button's place in the layout is checked right after it.
    runtime->cameras = 1;
    FakeSwapButton single;
    ctx.mediators().viewAdded(&single);
    EXPECT_FALSE(single.included);
    // Even a shared camera changes nothing with one camera: the fake keeps its initial visibility
    // and the click sends no request.
    users->userStreamChange("me1", true, "s");
    single.clicks.dispatch();
    EXPECT_TRUE(single.visible);  // never touched
    EXPECT_TRUE(cameraRequests.empty());
    ctx.mediators().viewRemoved(&single);
    // Ends the stream, so that the second button starts with no camera shared.
    users->userStreamChange("me1", false);

    runtime->cameras = 2;
    FakeSwapButton swap;
    ctx.mediators().viewAdded(&swap);
    EXPECT_FALSE(swap.visible);
    EXPECT_TRUE(swap.included);  // keeps its place while hidden
    users->userStreamChange("me1", true, "s");
    EXPECT_TRUE(swap.visible);

    const struct {
        QString position;
        bool sends;
        std::pair<bool, QString> request;
    } clicks[] = {
        {CameraPosition::FRONT, true, {true, CameraPosition::BACK}},
        {CameraPosition::BACK, true, {true, CameraPosition::FRONT}},
        {"", false, {}},
        {"side", false, {}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.position.toStdString());
        // Cleared for each row, so the count below is of this click alone.
        cameraRequests.clear();
        link->setCameraPosition(c.position);
        swap.clicks.dispatch();
        ASSERT_EQ(cameraRequests.size(), c.sends ? 1u : 0u);
        if (c.sends) EXPECT_EQ(cameraRequests[0], c.request);
    }
    // With no camera shared the swap asks to stop, and the position stays.
    users->userStreamChange("me1", false);
    EXPECT_FALSE(swap.visible);
    cameraRequests.clear();
    link->setCameraPosition(CameraPosition::FRONT);
    swap.clicks.dispatch();
    ASSERT_EQ(cameraRequests.size(), 1u);
    // The flag tells whether the camera is shared, now false, while the position is still worked
    // out as the opposite: front gives back.
    EXPECT_EQ(cameraRequests[0], std::make_pair(false, CameraPosition::BACK));
    // No video link yet: nothing to swap.
    session->setVideoConnection(nullptr);
    cameraRequests.clear();
    swap.clicks.dispatch();
    EXPECT_TRUE(cameraRequests.empty());
    ctx.mediators().viewRemoved(&swap);
    EXPECT_EQ(swap.disposed, 1);
}

TEST_F(TopBar, RecordingIndicatorShowsAndPadsTheTitle) {
    FakeRecordingStatus rec;
    ctx.mediators().viewAdded(&rec);
    EXPECT_TRUE(rec.visible);  // the layout's until the first status
    session->recordingStatusChanged(true);
    EXPECT_TRUE(rec.visible);
    // The title makes room for the indicator by its styleWidth, 28, and gives it back when
    // recording stops.
    EXPECT_EQ(parts->pageName().paddingLeft(), 28);
    session->recordingStatusChanged(false);
    EXPECT_FALSE(rec.visible);
    EXPECT_FALSE(rec.included);
    EXPECT_EQ(parts->pageName().paddingLeft(), 0);
    ctx.mediators().viewRemoved(&rec);
    EXPECT_EQ(rec.disposed, 1);
    // Would show the indicator again if the mediator still listened.
    session->recordingStatusChanged(true);
    EXPECT_FALSE(rec.visible);
}
