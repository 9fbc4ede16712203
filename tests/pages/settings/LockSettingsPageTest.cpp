// The lock settings page's mediator on a fake view: switches from the lock flags, the request
// on apply, where apply leads, that only a moderator applies (checked again on every change of
// the local user), the turn to landscape, and the end of the page.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "view/navigation/pages/locksettings/LockSettingsViewMediator.h"

namespace {
// The page on a fake view, with a local user whose role the test picks and a second participant,
// w_2, for changes that must not touch the page.
struct Locks : Settings {
    FakeLockSettingsView view;
    explicit Locks(const QString& role = User::MODERATOR) : Settings(false) {
        addMe(role);
        add("w_2", "Bea Kim");
    }
    // Sets the session's flags, where true means locked. A test that wants the change announced to
    // an open page calls dispatchLockSettings as well.
    void flags(bool cam, bool mic, bool publicChat, bool privateChat, bool layout) {
        LockSettings& l = *session->lockSettings();
        l.setDisableCam(cam);
        l.setDisableMic(mic);
        l.setDisablePublicChat(publicChat);
        l.setDisablePrivateChat(privateChat);
        l.setLockedLayout(layout);
    }
    // The pages are stacked before the view is added, since where apply and a turn to landscape
    // lead depends on what lies beneath the lock page.
    void open(const Lines& below = {PagesENUM::PROFILE}) {
        openedFrom(below);
        ui->pushPage(PagesENUM::LOCKSETTINGS);
        ctx.mediators().viewAdded(&view);
    }
    // The view is a member and is destroyed after this body, so the mediator is ended while the
    // view still exists. This also runs after tests that have already removed the view.
    ~Locks() { ctx.mediators().viewRemoved(&view); }
};
const QString kAllOff =
    "saveLockSettings disableCam=false disableMic=false disablePrivateChat=false disablePublicChat=false "
    "lockedLayout=false";
}  // namespace

// A switch is on when the thing is allowed, so private chat and layout locked reads 11100. Turning
// the layout switch on then sends lockedLayout=false, while disablePrivateChat stays true because
// its switch was not touched.
TEST(LockSettingsPage, SwitchesAreTheNegationsOfTheFlagsAndApplySendsAllFive) {
    const struct {
        const char* what;
        bool cam, mic, publicChat, privateChat, layout;
        QString switches;  // cam mic publicChat privateChat layout
        std::function<void(FakeLockSettingsView&)> toggle;
        QString sent;
    } rows[] = {
        {"nothing locked, untouched", false, false, false, false, false, "11111", [](auto&) {}, kAllOff},
        {"only the microphone locked", false, true, false, false, false, "10111", [](auto&) {},
         "saveLockSettings disableCam=false disableMic=true disablePrivateChat=false disablePublicChat=false "
         "lockedLayout=false"},
        {"everything locked, untouched", true, true, true, true, true, "00000", [](auto&) {},
         "saveLockSettings disableCam=true disableMic=true disablePrivateChat=true disablePublicChat=true "
         "lockedLayout=true"},
        {"camera and public chat turned off", false, false, false, false, false, "11111",
         [](auto& v) {
             v.cam.setOn(false);
             v.publicChat.setOn(false);
         },
         "saveLockSettings disableCam=true disableMic=false disablePrivateChat=false disablePublicChat=true "
         "lockedLayout=false"},
        {"private chat and layout locked, the layout allowed again", false, false, false, true, true, "11100",
         [](auto& v) { v.layout.setOn(true); },
         "saveLockSettings disableCam=false disableMic=false disablePrivateChat=true disablePublicChat=false "
         "lockedLayout=false"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Locks p;
        p.flags(r.cam, r.mic, r.publicChat, r.privateChat, r.layout);
        p.open();
        EXPECT_EQ(p.view.switches(), r.switches);
        EXPECT_EQ(p.parts->pageName().text(), p.text("lockSettings.title"));
        EXPECT_TRUE(p.parts->backBtn().visible());
        EXPECT_FALSE(p.parts->profileBtn().visible());
        EXPECT_TRUE(p.view.apply.shows());
        r.toggle(p.view);
        p.view.apply.click();
        EXPECT_EQ(p.service->calls, Lines{r.sent});
        // The page does not change the flags: the server's answer does.
        EXPECT_EQ(p.session->lockSettings()->disableCam(), r.cam);
        EXPECT_EQ(p.session->lockSettings()->lockedLayout(), r.layout);
    }
}

// On a phone the stack is videochat, profile, LockSettings, and apply drops the top two. In
// landscape the view sits inside SplitSettings, so one page goes and participants stays.
TEST(LockSettingsPage, ApplyReturnsPastTheProfilePageOnAPhoneAndClosesTheSplitPageInLandscape) {
    {
        Locks p;
        p.open();
        p.view.apply.click();
        EXPECT_EQ(p.pages(), Lines{"videochat"});
    }
    {
        Locks p;
        p.landscape();
        p.openedFrom({PagesENUM::PARTICIPANTS, PagesENUM::SPLITSETTINGS});
        p.ctx.mediators().viewAdded(&p.view);
        p.view.apply.click();
        EXPECT_EQ(p.pages(), (Lines{"videochat", "participants"}));
    }
}

// The switches keep what they showed at opening. Camera and microphone are locked afterwards, yet
// apply sends what the switches say, so both go out as false.
TEST(LockSettingsPage, ALockChangeWhileOpenLeavesTheSwitches) {
    Locks p;
    p.open();
    p.flags(true, true, false, false, false);
    p.session->dispatchLockSettings();
    EXPECT_EQ(p.view.switches(), "11111");
    p.view.apply.click();
    EXPECT_EQ(p.service->calls, Lines{kAllOff});
}

TEST(LockSettingsPage, OnlyAModeratorApplies) {
    Locks p(User::VIEWER);
    p.open();
    // The steps carry the role forward from one to the next. The change to w_2 must leave the
    // local user's button as it is.
    const struct {
        const char* what;
        std::function<void()> step;
        bool applies;
    } steps[] = {
        {"a viewer who came here", [] {}, false},
        {"promoted", [&] { p.users->roleChange(Settings::kLocalId, User::MODERATOR); }, true},
        {"another user demoted", [&] { p.users->roleChange("w_2", User::VIEWER); }, true},
        {"demoted", [&] { p.users->roleChange(Settings::kLocalId, User::VIEWER); }, false},
        {"promoted again", [&] { p.users->roleChange(Settings::kLocalId, User::MODERATOR); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        EXPECT_EQ(p.view.apply.shows(), s.applies);
        // A tap on a hidden button, or on one whose hiding lags the role, sends nothing.
        p.view.apply.setVisibility(true);
        // The role is written to the user directly just before the click, so the count below shows
        // what apply makes of the role, not of the button's visibility.
        p.users->me()->setRole(s.applies ? User::MODERATOR : User::VIEWER);
        p.view.apply.click();
        EXPECT_EQ(p.service->calls.size(), s.applies ? 1u : 0u);
        p.service->calls.clear();
        if (s.applies) {  // it closed the page: open it again
            p.ctx.mediators().viewRemoved(&p.view);
            // Apply took both the profile page and the lock page off the stack, so both go back
            // before the view is added. After a step that does not apply, the page stays open and
            // the next role change reaches the same mediator.
            p.ui->pushPage(PagesENUM::PROFILE);
            p.ui->pushPage(PagesENUM::LOCKSETTINGS);
            p.ctx.mediators().viewAdded(&p.view);
        }
    }
}

TEST(LockSettingsPage, TurningToLandscapeMovesItIntoTheSplitSettings) {
    const struct {
        const char* what;
        Lines below;
        Lines after;
    } rows[] = {
        {"above the profile page", {PagesENUM::PROFILE}, {"videochat", "SplitSettings"}},
        {"above another page", {PagesENUM::PARTICIPANTS}, {"videochat", "participants", "SplitSettings"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Locks p;
        p.open(r.below);
        p.stage(800, 1280);
        // The two extra pages are videochat at the bottom and LockSettings on top. A stage of 800
        // by 1280 is still higher than wide, so nothing moves yet.
        EXPECT_EQ(p.pages().size(), r.below.size() + 2);
        p.landscape();
        // The profile page goes because the split settings take its place, while participants
        // stays. The details then name the lock page, so the user lands on the same settings.
        EXPECT_EQ(p.pages(), r.after);
        EXPECT_EQ(p.topDetails(), "LockSettings");
    }
}

TEST(LockSettingsPage, TheEndReleasesTheApplyListenerAndTheView) {
    Locks p;
    p.open();
    p.ctx.mediators().viewRemoved(&p.view);
    EXPECT_EQ(p.view.disposed, 1);
    // The button is still visible here, so the click, the demotion and the turn would each show
    // below if a listener were left.
    p.view.apply.click();
    p.users->roleChange(Settings::kLocalId, User::VIEWER);
    p.landscape();
    EXPECT_TRUE(p.service->calls.empty());
    // A live mediator would have hidden the button at the demotion.
    EXPECT_TRUE(p.view.apply.shows());
    EXPECT_EQ(p.pages(), (Lines{"videochat", "profile", "LockSettings"}));
}
