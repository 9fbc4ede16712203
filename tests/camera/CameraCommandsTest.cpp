// The video link's camera choices, the camera commands and the camera lock, on the whole wiring
// with the test-pattern cameras; the link itself stays down here (publishing against a real
// server is in the interop test).
#include <QRegularExpression>

#include "CameraFixture.h"
#include "command/CameraQualitySignal.h"
#include "command/ShareCameraCommand.h"
#include "core/VideoProfile.h"
#include "core/connection/VideoConnection.h"

// The choices are read from the store when a join is confirmed. Each unusable value falls back by
// itself: an unknown profile to "low", a rotation to 0, a missing position to the front. Text such
// as "180" still counts as a rotation, while 45, 450 and 90.5 are refused because they are not
// among the quarter turns.
TEST(CameraChoices, LoadedFromTheStoreAtEachJoinConfirmation) {
    struct Case {
        const char* what;
        QVariantMap stored;
        bool zelto;
        QString profile;
        int rotation;  // in effect
        QString position;
    };
    const std::vector<Case> cases = {
        {"nothing stored", {}, true, "low", 0, CameraPosition::FRONT},
        {"all three",
         {{"cameraQuality", "medium"}, {"cameraRotation", 270}, {"cameraPosition", "back"}},
         true,
         "medium",
         270,
         CameraPosition::BACK},
        {"unknown profile id", {{"cameraQuality", "huge"}}, true, "low", 0, CameraPosition::FRONT},
        {"rotation not Zelto", {{"cameraRotation", 90}}, false, "low", 0, CameraPosition::FRONT},
        {"rotation as text", {{"cameraRotation", "180"}}, true, "low", 180, CameraPosition::FRONT},
        {"rotation off the steps", {{"cameraRotation", 45}}, true, "low", 0, CameraPosition::FRONT},
        {"rotation past a turn", {{"cameraRotation", 450}}, true, "low", 0, CameraPosition::FRONT},
        {"rotation fraction", {{"cameraRotation", 90.5}}, true, "low", 0, CameraPosition::FRONT},
        {"rotation not a number", {{"cameraRotation", "right"}}, true, "low", 0, CameraPosition::FRONT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CameraWorld w(c.zelto);
        // No profile is held before the first confirmation; a start made that early has to wait
        // for one.
        EXPECT_EQ(w.video->selectedCameraQuality(), nullptr);
        w.store->values = c.stored;
        w.joined();
        ASSERT_NE(w.video->selectedCameraQuality(), nullptr);
        EXPECT_EQ(w.video->selectedCameraQuality()->id(), c.profile);
        EXPECT_EQ(w.video->selectedCameraRotation(), c.rotation);
        EXPECT_EQ(w.video->cameraPosition(), c.position);
        // A fallback is not written back, so the stored value outlives a session that could not
        // use it.
        EXPECT_TRUE(w.store->saves.empty()) << "loading rewrites nothing";
    }
}

// The store is emptied between two joins of the same link, so medium, 90 and back must give way to
// low, 0 and front instead of lingering.
TEST(CameraChoices, EachConfirmationReplacesWhatWasHeld) {
    CameraWorld w(true);
    w.store->values = {{"cameraQuality", "medium"}, {"cameraRotation", 90}, {"cameraPosition", "back"}};
    w.joined();
    w.store->values.clear();
    w.joined();
    EXPECT_EQ(w.video->selectedCameraQuality()->id(), "low");
    EXPECT_EQ(w.video->selectedCameraRotation(), 0);
    EXPECT_EQ(w.video->cameraPosition(), CameraPosition::FRONT);
}

// A quarter turn swaps the sides of the capture mode: 320x240 becomes 240x320 at 90 and 270, but
// stays as it is at 180. Where the zelto flag is false, the stored rotation has no effect on
// either the mode or the prefix.
TEST(CameraChoices, CaptureModeAndPrefixByRotationAndFlavour) {
    struct Case {
        int stored;
        bool zelto;
        QString prefix;
        int width, height;  // capture mode for the 320x240 profile
    };
    const std::vector<Case> cases = {
        {0, true, "", 320, 240},
        {90, true, "rotate_right/", 240, 320},
        {180, true, "rotate_upsidedown/", 320, 240},
        {270, true, "rotate_left/", 240, 320},
        {90, false, "", 320, 240},
        {180, false, "", 320, 240},
        {270, false, "", 320, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.stored).arg(c.zelto ? "zelto" : "other").toStdString());
        CameraWorld w(c.zelto);
        w.store->values = {{"cameraQuality", "medium"}, {"cameraRotation", c.stored}};
        w.joined();
        w.share(true);
        auto cam = w.video->camera();
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->mode(), (Camera::Mode{c.width, c.height, 15}));
        EXPECT_EQ(cam->quality(), (Camera::Quality{40000, 0}));
        // The name is built from the rotation in effect, not the stored one: a stored 90 gives
        // "rotate_right/n" with the flag and plain "n" without it.
        EXPECT_EQ(VideoConnection::publishName("n", w.video->selectedCameraRotation()), c.prefix + "n");
    }
}

// The suffix needs the record flag and also depends on the version: with the flag set, "0.9" and
// "1.0" go without it, while "0.81" and "2.0" get it.
TEST(CameraCommands, StreamNameByVersionAndRecordFlag) {
    struct Case {
        QString version;
        bool record;
        QString suffix;
    };
    const std::vector<Case> cases = {
        {"0.9", true, ""},       {"1.0", true, ""},  {"0.81", true, "-recorded"}, {"2.0", true, "-recorded"},
        {"", true, "-recorded"}, {"2.0", false, ""}, {"0.9", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString() + (c.record ? " record" : ""));
        // A fixed time makes the whole name predictable, so it can be compared exactly.
        EXPECT_EQ(ShareCameraCommand::streamName("low", "w_1", 1767052800123, c.record, c.version),
                  "low-w_1-1767052800123" + c.suffix);
        // The same through the command, with the clock's time.
        CameraWorld w(false, c.record, c.version);
        // The join loads the profile; without it the start would wait and no name would be shared.
        w.joined();
        // The command reads the clock itself, so its time is checked to lie between two readings
        // taken around the call.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        w.share(true);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        // Current times in milliseconds since the epoch have 13 digits; whatever follows them is
        // the suffix.
        const auto m = QRegularExpression("^low-w_1-(\\d{13})(.*)$").match(w.lastSharedName());
        ASSERT_TRUE(m.hasMatch()) << w.lastSharedName().toStdString();
        EXPECT_GE(m.captured(1).toLongLong(), before);
        EXPECT_LE(m.captured(1).toLongLong(), after);
        EXPECT_EQ(m.captured(2), c.suffix);
    }
}

// A camera at the asked position wins; otherwise the first in the list is taken, so "side" with
// back and front gives the back one. With no camera, or no support for cameras, nothing is shared.
TEST(CameraCommands, StartChoosesTheCameraAtThePositionElseTheDefault) {
    struct Case {
        const char* what;
        QStringList positions;
        bool supported;
        QString asked;
        QString camera;  // position of the camera taken, "" for none
    };
    const std::vector<Case> cases = {
        {"back of two", {"front", "back"}, true, "back", "back"},
        {"front of two", {"front", "back"}, true, "front", "front"},
        {"unknown position", {"back", "front"}, true, "side", "back"},
        {"none asked", {"front", "back"}, true, "", "front"},
        {"one camera", {"back"}, true, "front", "back"},
        {"no cameras", {}, true, "front", ""},
        {"no camera support", {"front", "back"}, false, "back", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CameraWorld w;
        w.cameras->setPositions(c.positions);
        w.cameras->setSupported(c.supported);
        w.joined();
        w.share(true, c.asked);
        // This holds even when another camera is taken: asking for the front with only a back
        // camera records "front" while the back one films.
        EXPECT_EQ(w.video->cameraPosition(), c.asked) << "the position asked for is recorded";
        if (c.camera.isEmpty()) {
            EXPECT_EQ(w.video->camera(), nullptr);
            EXPECT_TRUE(w.service->calls.empty());
            EXPECT_FALSE(w.video->publishing());
        } else {
            ASSERT_NE(w.video->camera(), nullptr);
            EXPECT_EQ(w.video->camera()->position(), c.camera);
            // Asserted, not just expected, because the next line reads the first call.
            ASSERT_EQ(w.service->calls.size(), 1u);
            EXPECT_TRUE(w.service->calls[0].startsWith("share w_1 low-w_1-"));
            EXPECT_TRUE(w.video->publishing());
        }
    }
}

// The name to unshare comes from the stream the session holds. With none held, the call goes out
// without a name; once the share has been echoed, it carries that name.
TEST(CameraCommands, StopUnsharesTheLocalStreamAsTheSessionHoldsIt) {
    CameraWorld w;
    w.joined();
    w.share(false);
    EXPECT_EQ(w.service->calls, (Lines{"unshare w_1 "}));
    w.share(true);
    const QString name = w.lastSharedName();
    w.echo(name);
    w.service->calls.clear();
    // The back is passed on purpose, to show that the recorded position stays at the front.
    w.share(false, CameraPosition::BACK);
    EXPECT_EQ(w.service->calls, (Lines{"unshare w_1 " + name}));
    EXPECT_FALSE(w.video->publishing());
    EXPECT_EQ(w.video->cameraPosition(), CameraPosition::FRONT) << "a stop ignores the position";
}

TEST(CameraCommands, AStartWhilePublishingUnsharesTheStreamInUseFirst) {
    CameraWorld w;
    w.joined();
    w.share(true, CameraPosition::FRONT);
    const QString first = w.lastSharedName();
    w.echo(first);
    // The top bar's swap: one start for the other camera.
    w.share(true, CameraPosition::BACK);
    // The calls are the first share, the unshare of its stream and the new share; the old stream
    // must go before the new one is announced.
    ASSERT_EQ(w.service->calls.size(), 3u);
    EXPECT_EQ(w.service->calls[1], "unshare w_1 " + first);
    EXPECT_TRUE(w.service->calls[2].startsWith("share w_1 low-w_1-"));
    EXPECT_EQ(w.video->camera()->position(), CameraPosition::BACK);

    // The settings page's swap: a stop, then a start; the start finds nothing published and
    // unshares nothing more.
    w.echo(w.lastSharedName());
    // Cleared so that the count below covers the second swap alone.
    w.service->calls.clear();
    w.share(false, CameraPosition::BACK);
    w.share(true, CameraPosition::FRONT);
    // No echo comes between the stop and the start, so it is the ended publishing that keeps the
    // start from sending a second unshare.
    ASSERT_EQ(w.service->calls.size(), 2u);
    EXPECT_TRUE(w.service->calls[0].startsWith("unshare w_1 low-w_1-"));
    EXPECT_TRUE(w.service->calls[1].startsWith("share w_1 low-w_1-"));
}

// A start made before any join has no profile to name its stream by. It is kept with its position
// and runs once at the confirmation, using the profile loaded then.
TEST(CameraCommands, AStartBeforeTheProfileIsLoadedWaitsForIt) {
    CameraWorld w;
    w.share(true, CameraPosition::BACK);
    EXPECT_TRUE(w.service->calls.empty());
    EXPECT_FALSE(w.video->publishing());
    w.store->values = {{"cameraQuality", "medium"}};
    w.joined();
    ASSERT_EQ(w.service->calls.size(), 1u);
    EXPECT_TRUE(w.service->calls[0].startsWith("share w_1 medium-w_1-"));
    EXPECT_EQ(w.video->cameraPosition(), CameraPosition::BACK);
    EXPECT_TRUE(w.video->publishing());
    // A second confirmation must not run the same start again.
    w.joined();
    EXPECT_EQ(w.service->calls.size(), 1u) << "the wait is over";

    // A stop while a start waits leaves the camera off.
    CameraWorld s;
    s.share(true);
    s.share(false);
    s.joined();
    // The stop sends its own unshare at once and also cancels the waiting start, so the join adds
    // no share.
    EXPECT_EQ(s.service->calls, (Lines{"unshare w_1 "}));
    EXPECT_FALSE(s.video->publishing());
}

// A waiting start belongs to the link it was made on. Once the session holds another link, the old
// one's late signal must not start a camera on the new one.
TEST(CameraCommands, AWaitingStartOfAnEarlierJoinDoesNotRunOnTheNextLink) {
    CameraWorld w;
    auto old = w.video;
    w.share(true);
    w.video = w.ctx.injector().get<IVideoConnection>();
    w.session->setVideoConnection(w.video);
    // The old link's signal is sent by hand, through the concrete class, as though its choices had
    // loaded after the switch.
    std::dynamic_pointer_cast<VideoConnection>(old)->cameraChoicesLoaded().dispatch();
    EXPECT_TRUE(w.service->calls.empty());
}

// The lock applies only when both its flags are set and the user is a viewer who is not the
// presenter; each other case breaks one of these conditions and its start goes through.
TEST(CameraCommands, CameraLockRefusesAStartAndStopsAPublish) {
    struct Case {
        const char* what;
        bool cam, locked;
        QString role;
        bool presenter;
        bool applies;
    };
    const std::vector<Case> cases = {
        {"locked viewer", true, true, "VIEWER", false, true},    {"not locked", true, false, "VIEWER", false, false},
        {"no camera lock", false, true, "VIEWER", false, false}, {"moderator", true, true, "MODERATOR", false, false},
        {"presenter", true, true, "VIEWER", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CameraWorld w;
        w.joined();
        w.me->setRole(c.role);
        w.me->setPresenter(c.presenter);
        w.lock(c.cam, c.locked);
        EXPECT_TRUE(w.service->calls.empty()) << "a lock while nothing is published unshares nothing";
        w.share(true, CameraPosition::BACK);
        EXPECT_EQ(w.service->calls.size(), c.applies ? 0u : 1u);
        // A refused start leaves no trace, not even the position; that differs from a start that
        // finds no camera, which still records it.
        EXPECT_EQ(w.video->cameraPosition(), c.applies ? CameraPosition::FRONT : CameraPosition::BACK);
    }
    // A lock that comes to apply while publishing stops the camera.
    CameraWorld w;
    w.joined();
    w.share(true);
    const QString name = w.lastSharedName();
    w.echo(name);
    w.lock(true, true);
    EXPECT_EQ(w.service->calls.back(), "unshare w_1 " + name);
    EXPECT_FALSE(w.video->publishing());
    // One that no longer applies does nothing.
    const auto n = w.service->calls.size();
    w.lock(false, true);
    EXPECT_EQ(w.service->calls.size(), n);
}

// A new profile is applied to the camera already running: low's 160x120 mode becomes medium's
// 320x240 without a stop or a new share, so the stream keeps the name it was shared under.
TEST(CameraCommands, QualityChangeRetunesTheLiveCameraUnderTheSameName) {
    CameraWorld w;
    w.joined();
    w.share(true);
    // Held across the change, so the later checks prove that this same camera was retuned, not
    // replaced.
    auto cam = w.video->camera();
    EXPECT_EQ(cam->mode(), (Camera::Mode{160, 120, 10}));
    w.ctx.injector().get<CameraQualitySignal>()->dispatch(w.profiles->getVideoProfileById("medium"));
    EXPECT_EQ(cam->mode(), (Camera::Mode{320, 240, 15}));
    EXPECT_EQ(cam->quality(), (Camera::Quality{40000, 0}));
    EXPECT_EQ(w.video->selectedCameraQuality()->id(), "medium");
    EXPECT_EQ(w.service->calls.size(), 1u) << "no new share";
}

// Stopping is called on the link itself, not through the command, with nothing published. Neither
// that nor closing the link may send an unshare.
TEST(CameraCommands, StopBeforeTheLinkIsUpRemakesNothing) {
    CameraWorld w;
    w.joined();
    w.video->stopPublishing();
    EXPECT_FALSE(w.video->publishing());
    w.video->disconnect(true);
    EXPECT_TRUE(w.service->calls.empty()) << "closing the link unshares nothing";
}
