// The camera settings page's mediator on a fake view, over the whole wiring with the
// test-pattern cameras.
#include <QCoreApplication>

#include "CameraFixture.h"
#include "command/CameraQualitySignal.h"
#include "core/VideoProfile.h"
#include "core/resources/ResourceManager.h"
#include "core/shell/MainParts.h"
#include "model/UserUISession.h"
#include "support/TestPaths.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/camerasettings/ICameraSettingsView.h"

namespace {
// Stands in for the layout: the mediator gets references to the same controls that the test taps
// and reads, so no QML is needed.
class FakeCameraSettingsView : public QObject, public ICameraSettingsView {
public:
    CameraProfilesList list;
    CameraSettingsButton start, swap, rotate;
    ViewLabel noVideo{false};
    QSizeF size{360, 480};
    QString state = QStringLiteral("qva");
    qv::Signal<> resized;
    // Counts the calls to showPreview(), which tells a preview shown again from one left alone
    // even when the geometry is the same.
    int previews = 0;
    std::shared_ptr<Camera> previewCamera;
    CameraPreviewGeometry geometry;
    double top = -1;
    int disposed = 0;

    CameraProfilesList& cameraProfilesList() override { return list; }
    CameraSettingsButton& startCameraButton() override { return start; }
    CameraSettingsButton& swapCameraButton() override { return swap; }
    CameraSettingsButton& rotateCameraButton() override { return rotate; }
    ViewLabel& noVideoMessage() override { return noVideo; }
    QSizeF scrollerSize() const override { return size; }
    qv::Signal<>& scrollerResizedSignal() override { return resized; }
    QString currentState() const override { return state; }
    void setCurrentState(const QString& s) override { state = s; }
    void showPreview(const std::shared_ptr<Camera>& c, const CameraPreviewGeometry& g) override {
        ++previews;
        previewCamera = c;
        geometry = g;
    }
    void setSettingsTop(double y) override { top = y; }
    void dispose() override { ++disposed; }
};

struct Page : CameraWorld {
    FakeCameraSettingsView view;
    std::vector<std::shared_ptr<VideoProfile>> qualities;
    bool open = false;

    // The quality listener is added before any page opens, so qualities holds each dispatch a test
    // causes. joined() runs with whatever the store holds by then, which is nothing; a test that
    // presets settings has to call it again.
    explicit Page(bool zelto = false) : CameraWorld(zelto) {
        auto& in = ctx.injector();
        englishTexts();
        in.get<CameraQualitySignal>()->add([this](const std::shared_ptr<VideoProfile>& p) { qualities.push_back(p); });
        phone();
        joined();
    }
    // The view is a member of Page and is destroyed before the context in the base class, so it
    // must be taken off the mediators here, while it still exists.
    ~Page() { close(); }
    // The pages below go on the stack first, because what lies under the camera page decides
    // whether it pops and how a landscape resize rearranges the stack. The default is a page
    // opened from the profile page.
    void show(const Lines& below = {PagesENUM::VIDEO_CHAT, PagesENUM::PROFILE}) {
        for (const auto& p : below) ui->pushPage(p);
        ui->pushPage(PagesENUM::CAMERASETTINGS);
        ctx.mediators().viewAdded(&view);
        open = true;
    }
    // May be called twice: a test can close early and the destructor calls it again, so the flag
    // keeps the view from being removed a second time.
    void close() {
        if (open) ctx.mediators().viewRemoved(&view);
        open = false;
    }
    // "start swap rotate list": 1 for enabled.
    QString enabled() const {
        // One string lets a single comparison show all four controls; "1011" means that just the
        // swap button is off.
        QString s;
        for (bool e : {view.start.enabled(), view.swap.enabled(), view.rotate.enabled(), view.list.enabled()})
            s += e ? '1' : '0';
        return s;
    }
};
}  // namespace

TEST(CameraSettingsPage, ControlStatesAtPageStart) {
    struct Case {
        const char* what;
        QStringList cameras;
        bool streaming, locked, zelto;
        const char* label;
        QString enabled;  // start swap rotate list
        QString state;
    };
    // While streaming, stopping is the one thing left to do. With one camera the swap goes off,
    // with none the start goes off too, and the camera lock takes away just the start. The label
    // and the layout state follow the streaming flag and the flavour.
    const std::vector<Case> cases = {
        {"two cameras, idle", {"front", "back"}, false, false, false, "profile.settings.camera.off", "1111", "qva"},
        {"two cameras, streaming", {"front", "back"}, true, false, true, "profile.settings.camera.on", "1000", "zelto"},
        {"one camera", {"front"}, false, false, false, "profile.settings.camera.off", "1011", "qva"},
        {"no camera", {}, false, false, false, "profile.settings.camera.unavailable", "0011", "qva"},
        {"camera lock", {"front", "back"}, false, true, true, "profile.settings.camera.off", "0111", "zelto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page p(c.zelto);
        // Cameras, stream and lock are set before show(), so the page has to read them as it
        // starts and cannot rely on a later signal. The echo alone makes the user a streaming one,
        // without a share.
        p.cameras->setPositions(c.cameras);
        if (c.streaming) p.echo("low-w_1-1");
        if (c.locked) p.lock(true, true);
        p.show();
        EXPECT_EQ(p.view.start.text(), p.text(c.label));
        EXPECT_EQ(p.enabled(), c.enabled);
        EXPECT_EQ(p.view.state, c.state);
        EXPECT_EQ(p.view.list.names(), (QStringList{"Low quality", "Medium quality", "Compatible"}));
        // Nothing is stored, so the default profile, low, is the selected one.
        EXPECT_EQ(p.view.list.selectedIndex(), 0);
        EXPECT_EQ(p.parts->pageName().text(), p.text("cameraSettings.title"));
    }
}

// The share call goes out on the tap, but the label changes when the user's stream does. A stop
// made elsewhere must therefore reach the page through the echo as well.
TEST(CameraSettingsPage, StartClickFollowsTheServersEcho) {
    Page p;
    p.show();
    p.view.start.tap();
    ASSERT_EQ(p.service->calls.size(), 1u);
    EXPECT_TRUE(p.service->calls[0].startsWith("share w_1 low-w_1-"));
    EXPECT_EQ(p.enabled(), "1100") << "rotate and list turn off at once";
    EXPECT_EQ(p.view.start.text(), p.text("profile.settings.camera.off")) << "the label waits for the echo";
    p.echo(p.lastSharedName());
    EXPECT_EQ(p.view.start.text(), p.text("profile.settings.camera.on"));
    // Stopped from the top bar while the page is open: label and swap follow, the rest stays.
    p.share(false);
    p.echo(QString());
    EXPECT_EQ(p.view.start.text(), p.text("profile.settings.camera.off"));
    // Stopping does not bring rotate and list back on the open page; they stay as the start click
    // left them.
    EXPECT_EQ(p.enabled(), "1100");
    EXPECT_EQ(p.pages().back(), PagesENUM::CAMERASETTINGS) << "opened from the profile page: no pop";
}

// With auto-start on and the page lying straight on the video chat, a start tap pops the page and
// clears the flag. The second page is closed without a tap, which must clear the flag too.
TEST(CameraSettingsPage, AutoStartPagePopsOnTheStartClickOnly) {
    Page p;
    p.session->setVideoAutoStart(true);
    p.session->setSkipCamSettingsCheck(false);
    p.show({PagesENUM::VIDEO_CHAT});
    p.view.start.tap();
    EXPECT_EQ(p.pages(), (Lines{PagesENUM::VIDEO_CHAT}));
    EXPECT_FALSE(p.session->videoAutoStart());
    p.close();

    Page q;
    q.session->setVideoAutoStart(true);
    q.show({PagesENUM::VIDEO_CHAT});
    q.close();
    EXPECT_FALSE(q.session->videoAutoStart()) << "leaving the page clears the auto-start";
}

TEST(CameraSettingsPage, CameraLockWhileOpen) {
    for (bool camera : {true, false}) {
        SCOPED_TRACE(camera ? "with a camera" : "without a camera");
        Page p;
        if (!camera) p.cameras->setPositions({});
        p.show();
        p.lock(true, true);
        EXPECT_FALSE(p.view.start.enabled());
        // The user stays locked but the camera is no longer part of the lock. The start button
        // comes back if there is a camera, and stays off if there is none.
        p.lock(false, true);
        EXPECT_EQ(p.view.start.enabled(), camera);
    }
}

// Starts from an empty store, so from 0, and adds a quarter turn per tap: 90, 180, 270, then 360
// wraps to 0. Each tap must both save the angle and show the preview again with it.
TEST(CameraSettingsPage, RotateCyclesOnZelto) {
    Page p(true);
    p.show();
    std::vector<int> saved, turned;
    for (int i = 0; i < 4; ++i) {
        p.view.rotate.tap();
        saved.push_back(p.store->values.value("cameraRotation").toInt());
        turned.push_back(p.view.geometry.rotation);
    }
    EXPECT_EQ(saved, (std::vector<int>{90, 180, 270, 0}));
    EXPECT_EQ(turned, saved) << "the preview turns with it";
    // The stream of a running share keeps the rotation it started with; the next start takes
    // the new one.
    EXPECT_TRUE(p.service->calls.empty());
}

TEST(CameraSettingsPage, NotZeltoNeverTurnsThePreview) {
    Page p(false);
    p.store->values = {{"cameraRotation", 90}};
    // Page has already joined with an empty store, so the rotation just stored needs a second
    // joined() to have a chance to apply.
    p.joined();
    p.show();
    EXPECT_EQ(p.view.state, "qva");
    EXPECT_EQ(p.view.geometry.rotation, 0);
    // The low profile's own size; a sideways capture would have been 120x160.
    EXPECT_EQ(p.view.previewCamera->mode(), (Camera::Mode{160, 120, 10}));
}

TEST(CameraSettingsPage, SwapByStreamingAndPosition) {
    {
        SCOPED_TRACE("idle");
        Page p;
        p.show();
        // While idle a swap changes and saves the position and moves the preview, but sends
        // nothing to the server.
        p.view.swap.tap();
        EXPECT_EQ(p.video->cameraPosition(), CameraPosition::BACK);
        EXPECT_EQ(p.store->values.value("cameraPosition"), CameraPosition::BACK);
        EXPECT_EQ(p.view.previewCamera->position(), CameraPosition::BACK) << "the preview shows the other camera";
        p.view.swap.tap();
        EXPECT_EQ(p.video->cameraPosition(), CameraPosition::FRONT);
        EXPECT_TRUE(p.service->calls.empty());
    }
    {
        SCOPED_TRACE("streaming at the front");
        Page p;
        p.show();
        p.share(true, CameraPosition::FRONT);
        const QString first = p.lastSharedName();
        p.echo(first);
        EXPECT_TRUE(p.view.swap.enabled()) << "enabled on the echo";
        // Drops the first share, so the two calls counted below belong to the swap alone.
        p.service->calls.clear();
        p.view.swap.tap();
        // A swap while streaming ends the old stream and then shares a new one from the other
        // camera, in that order.
        ASSERT_EQ(p.service->calls.size(), 2u);
        EXPECT_EQ(p.service->calls[0], "unshare w_1 " + first);
        EXPECT_TRUE(p.service->calls[1].startsWith("share w_1 low-w_1-"));
        EXPECT_EQ(p.video->camera()->position(), CameraPosition::BACK);
        EXPECT_EQ(p.store->values.value("cameraPosition"), CameraPosition::BACK);
    }
    {
        SCOPED_TRACE("one camera");
        Page p;
        p.cameras->setPositions({"front"});
        p.show();
        // With a single camera the tap changes nothing, and no position is written to the store.
        p.view.swap.tap();
        EXPECT_EQ(p.video->cameraPosition(), CameraPosition::FRONT);
        EXPECT_FALSE(p.store->values.contains("cameraPosition"));
    }
}

TEST(CameraSettingsPage, ProfileChoiceIdleAndWhileStreaming) {
    Page p;
    p.show();
    // While idle, choosing medium selects and saves it and the preview moves to 320x240 at 15, but
    // no quality signal is dispatched, as there is no stream to change.
    p.view.list.choose(1);
    EXPECT_EQ(p.video->selectedCameraQuality()->id(), "medium");
    EXPECT_EQ(p.store->values.value("cameraQuality"), "medium");
    EXPECT_TRUE(p.qualities.empty());
    EXPECT_EQ(p.view.previewCamera->mode(), (Camera::Mode{320, 240, 15})) << "the preview takes its mode";
    p.close();

    Page s;
    s.share(true);
    const QString name = s.lastSharedName();
    s.echo(name);
    s.show();
    s.view.list.setEnabled(true);  // the layout keeps it off while streaming; the handler still applies
    s.view.list.choose(2);
    ASSERT_EQ(s.qualities.size(), 1u);
    EXPECT_EQ(s.qualities[0]->id(), "sorenson");
    EXPECT_EQ(s.video->camera()->mode(), (Camera::Mode{176, 144, 10}));
    EXPECT_EQ(s.store->values.value("cameraQuality"), "sorenson");
    // The running stream changes its camera mode in place. It keeps the name it was shared under,
    // although that name begins with the earlier profile's id.
    EXPECT_EQ(s.service->calls.size(), 1u) << "no new stream name";
}

TEST(CameraSettingsPage, StageResize) {
    struct Case {
        const char* what;
        Lines below;
        double w, h;
        Lines after;
        QString details;
    };
    // On a tablet in landscape the split page takes over with the camera settings as its details.
    // A profile page below is replaced along with the camera page, while another page stays
    // underneath. A phone turned to 640x360 keeps its stack.
    const std::vector<Case> cases = {
        {"landscape over the profile page",
         {PagesENUM::VIDEO_CHAT, PagesENUM::PROFILE},
         1280,
         800,
         {PagesENUM::VIDEO_CHAT, PagesENUM::SPLITSETTINGS},
         PagesENUM::CAMERASETTINGS},
        {"landscape over another page",
         {PagesENUM::VIDEO_CHAT, PagesENUM::PARTICIPANTS},
         1280,
         800,
         {PagesENUM::VIDEO_CHAT, PagesENUM::PARTICIPANTS, PagesENUM::SPLITSETTINGS},
         PagesENUM::CAMERASETTINGS},
        {"phone turned", {PagesENUM::VIDEO_CHAT}, 640, 360, {PagesENUM::VIDEO_CHAT, PagesENUM::CAMERASETTINGS}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page p;
        p.show(c.below);
        p.stage(c.w, c.h);
        EXPECT_EQ(p.pages(), c.after);
        EXPECT_EQ(p.ui->currentPageDetails().text(), c.details);
    }
}

TEST(CameraSettingsPage, PreviewBoxFitsTheScroller) {
    struct Case {
        double sw, sh;
        int pw, ph, rotation;
        CameraPreviewGeometry g;
    };
    // The box keeps the video's shape: 360 wide gives 360*240/320 = 270 high. At 1280x600 the full
    // width would need a height of 960, so the height rules: 600*320/240 = 800 wide, with
    // (1280-800)/2 = 240 left at the side. A turn of 90 or 270 swaps the video's sides inside an
    // unchanged box, 180 does not, and a zero width gives all zeros.
    const std::vector<Case> cases = {
        {360, 480, 320, 240, 0, {0, 360, 270, 360, 270, 0}},
        {1280, 600, 320, 240, 0, {240, 800, 600, 800, 600, 0}},
        {360, 480, 320, 240, 90, {0, 360, 270, 270, 360, 90}},
        {360, 480, 320, 240, 270, {0, 360, 270, 270, 360, 270}},
        {360, 480, 320, 240, 180, {0, 360, 270, 360, 270, 180}},
        {0, 480, 320, 240, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " " << c.pw << "x" << c.ph << " r" << c.rotation);
        EXPECT_EQ(CameraPreviewGeometry::fit(c.sw, c.sh, c.pw, c.ph, c.rotation), c.g);
    }
    Page p(true);
    p.store->values = {{"cameraQuality", "medium"}, {"cameraRotation", 90}};
    p.joined();
    p.view.size = QSizeF(360, 480);
    p.show();
    EXPECT_EQ(p.view.geometry, (CameraPreviewGeometry{0, 360, 270, 270, 360, 90}));
    // The settings start right below the preview box, at its height.
    EXPECT_EQ(p.view.top, 270);
    EXPECT_EQ(p.view.previewCamera->mode(), (Camera::Mode{240, 320, 15})) << "captured sideways";
    p.view.size = QSizeF(1280, 600);
    // Taken after opening, so the check that follows counts just the preview caused by the resize.
    const int n = p.view.previews;
    p.view.resized.dispatch();
    EXPECT_EQ(p.view.previews, n + 1);
    EXPECT_EQ(p.view.geometry.boxWidth, 800);
}

// The message is for a device without cameras. Missing camera support and a refused permission
// both leave the preview out, but without the message.
TEST(CameraSettingsPage, PreviewWithoutCameraOrPermission) {
    {
        Page p;
        p.cameras->setPositions({});
        p.show();
        EXPECT_TRUE(p.view.noVideo.shows());
        EXPECT_EQ(p.view.previews, 0);
    }
    {
        Page p;
        p.cameras->setSupported(false);
        p.show();
        EXPECT_FALSE(p.view.noVideo.shows()) << "no camera support: no preview and no message";
        EXPECT_EQ(p.view.previews, 0);
    }
    for (auto answer : {CameraPermission::Granted, CameraPermission::Denied}) {
        Page p;
        // An undetermined permission makes the page ask, once. The checks do not wait, so the
        // fake's answer has to arrive within show().
        p.cameras->setPermission(CameraPermission::Undetermined);
        p.cameras->setRequestAnswer(answer);
        p.show();
        EXPECT_EQ(p.cameras->permissionRequests(), 1);
        EXPECT_EQ(p.view.previews, answer == CameraPermission::Granted ? 1 : 0);
        EXPECT_FALSE(p.view.noVideo.shows());
    }
}
