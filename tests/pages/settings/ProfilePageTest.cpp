// The profile menu's mediator on a fake view: the flavour states, the buttons each user sees as
// roles, locks and the meeting's mute change, the status button's style, the actions and where
// each leads on a phone and on a tablet in landscape.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "view/navigation/pages/profile/ProfileViewMediator.h"

namespace {
// The buttons expected to be visible, by role and flavour. The flavour swaps hand for status, and
// a moderator gets the management buttons as well.
const Lines kViewerQva = {"hand", "shareCamera", "shareMic", "logout"};
const Lines kViewerZelto = {"status", "shareCamera", "shareMic", "logout"};
const Lines kModeratorQva = {"hand",        "shareCamera", "shareMic", "clearAll", "muteAll", "muteAllExceptPresenter",
                             "lockViewers", "logout"};
// A muted meeting puts unmuteAll in place of both mute buttons, so this list is one shorter than
// the one above.
const Lines kModeratorQvaMuted = {"hand", "shareCamera", "shareMic", "clearAll", "unmuteAll", "lockViewers", "logout"};
const Lines kModeratorZelto = {
    "status", "shareCamera", "shareMic", "clearAll", "muteAll", "muteAllExceptPresenter", "lockViewers", "logout"};

// Besides the local user there are w_2 with a raised hand and w_3, a moderator who agrees, so
// there are statuses to clear and notices about others to ignore. Role and mute are set before
// open(), so the page finds them at its start.
struct Profile : Settings {
    FakeProfileView view;
    explicit Profile(bool zelto, const QString& role = User::VIEWER, bool muted = false) : Settings(zelto) {
        addMe(role);
        add("w_2", "Bea Kim")->setStatus(User::RAISE_HAND);
        add("w_3", "Carl Diaz", User::MODERATOR)->setStatus(User::AGREE);
        session->setMeetingMuted(muted);
    }
    // With nothing below, the stack is videochat and then profile, which is what the tests of
    // navigation start from.
    void open(const Lines& below = {}) {
        openedFrom(below);
        ui->pushPage(PagesENUM::PROFILE);
        ctx.mediators().viewAdded(&view);
    }
    // Ends the mediator while the view it holds still exists, since members are destroyed after
    // this body.
    ~Profile() { ctx.mediators().viewRemoved(&view); }
};
}  // namespace

// The mute makes a difference to a moderator but not to a viewer, whose four buttons stay the
// same. The flavour alone decides the state name.
TEST(ProfilePage, WhatEachUserSeesAtStart) {
    const struct {
        const char* what;
        bool zelto;
        QString role;
        bool muted;
        QString state;
        Lines shown;
    } rows[] = {
        {"viewer, other server", false, User::VIEWER, false, "qva", kViewerQva},
        {"viewer, Zelto", true, User::VIEWER, false, "zelto", kViewerZelto},
        {"viewer in a muted meeting", false, User::VIEWER, true, "qva", kViewerQva},
        {"moderator, other server", false, User::MODERATOR, false, "qva", kModeratorQva},
        {"moderator, Zelto", true, User::MODERATOR, false, "zelto", kModeratorZelto},
        {"moderator in a muted meeting", false, User::MODERATOR, true, "qva", kModeratorQvaMuted},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Profile p(r.zelto, r.role, r.muted);
        p.open();
        EXPECT_EQ(p.view.state, r.state);
        EXPECT_EQ(p.view.shown(), r.shown);
        // Hidden means out of the layout too.
        EXPECT_FALSE(r.zelto ? p.view.hand.includeInLayout() : p.view.status.includeInLayout());
        // On other servers clear all lowers hands, with its own label and style.
        EXPECT_EQ(p.view.clearAll.text(), r.zelto ? QString() : p.text("management.lowerAllHands"));
        EXPECT_EQ(
            p.view.clearAllStyle,
            r.zelto ? QString() : QStringLiteral("lowerAllHandsButtonStyle videoAudioSettingStyle contentFontSize"));
        EXPECT_EQ(p.parts->pageName().text(), p.text("profile.title"));
        EXPECT_FALSE(p.parts->profileBtn().visible());
        EXPECT_TRUE(p.parts->backBtn().visible());
        // Opening the page must not by itself change a mood or send a request.
        EXPECT_TRUE(p.moods.empty());
        EXPECT_TRUE(p.service->calls.empty());
    }
}

// The expected style is the status's own name followed by a shared suffix, compared as one string,
// so order and spaces count. For a raised hand the own part already holds two of the suffix's
// names, and the result is expected to hold them twice.
TEST(ProfilePage, StatusButtonStyleAndHandLabelFollowTheLocalStatus) {
    const QString suffix = " profileSettingsButtonStyle videoAudioSettingStyle contentFontSize";
    const struct {
        QString status;
        QString own;
    } rows[] = {
        {User::RAISE_HAND, "handStatusButtonStyle videoAudioSettingStyle contentFontSize"},
        {User::AGREE, "agreeStatusButtonStyle"},
        {User::DISAGREE, "disagreeStatusButtonStyle"},
        {User::SPEAK_LOUDER, "speakLouderStatusButtonStyle"},
        {User::SPEAK_LOWER, "speakSofterStatusButtonStyle"},
        {User::SPEAK_FASTER, "speakFasterStatusButtonStyle"},
        {User::SPEAK_SLOWER, "speakSlowerStatusButtonStyle"},
        {User::BE_RIGHT_BACK, "beRightBackStatusButtonStyle"},
        {User::LAUGHTER, "laughterStatusButtonStyle"},
        {User::SAD, "sadStatusButtonStyle"},
        {User::NO_STATUS, "noStatusButtonStyle"},
    };
    Profile p(true);
    // Set before the view is added, so the first check covers the style at the start, without a
    // change notice.
    p.users->me()->setStatus(User::SPEAK_LOWER);
    p.open();
    EXPECT_EQ(p.view.statusStyle, "speakSofterStatusButtonStyle" + suffix);
    // Each change notice about the local user sets the style anew: no status leaves an earlier
    // one's style behind.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.status.toStdString());
        p.users->statusChange(Settings::kLocalId, r.status);
        EXPECT_EQ(p.view.statusStyle, r.own + suffix);
        // The hand is hidden in this flavour, but its label is still kept up to date: the first
        // row sets the text for lowering it, and the second must empty it again.
        EXPECT_EQ(p.view.hand.text(), r.status == User::RAISE_HAND ? p.text("profile.settings.handLower") : QString());
    }
    // Another participant's status is not ours.
    p.users->statusChange("w_2", User::SAD);
    // The last row left no status, so any other style here would mean that the notice about w_2
    // was taken for one about the local user.
    EXPECT_EQ(p.view.statusStyle, "noStatusButtonStyle" + suffix);
}

// The steps share one page, so each starts from the state the one before left. The demotion comes
// while the meeting is muted, and the unmute after it must not bring management buttons to a
// viewer. The last promotion must then go by the mute as it is now and give the unmuted set.
TEST(ProfilePage, ManagementButtonsFollowTheRoleAndTheMeetingsMute) {
    Profile p(false);
    p.open();
    const struct {
        const char* what;
        std::function<void()> step;
        Lines shown;
    } steps[] = {
        {"promoted", [&] { p.users->roleChange(Settings::kLocalId, User::MODERATOR); }, kModeratorQva},
        {"the server mutes the meeting", [&] { p.session->setMeetingMuted(true); }, kModeratorQvaMuted},
        {"and unmutes it", [&] { p.session->setMeetingMuted(false); }, kModeratorQva},
        {"muted, then another user's change",
         [&] {
             p.session->setMeetingMuted(true);
             // A role notice about someone else must not put the two mute buttons back while the
             // meeting is muted.
             p.users->roleChange("w_2", User::MODERATOR);
         },
         kModeratorQvaMuted},
        {"demoted", [&] { p.users->roleChange(Settings::kLocalId, User::VIEWER); }, kViewerQva},
        {"a viewer's page ignores the meeting's mute", [&] { p.session->setMeetingMuted(false); }, kViewerQva},
        {"promoted in an unmuted meeting", [&] { p.users->roleChange(Settings::kLocalId, User::MODERATOR); },
         kModeratorQva},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        EXPECT_EQ(p.view.shown(), s.shown);
    }
}

// Share camera is hidden when four things hold together: the user is a viewer, is not the
// presenter, is locked, and the camera lock is set. The first row has all four, and each later row
// changes just one of them, which is enough to show the button.
TEST(ProfilePage, TheCameraLockHidesShareCameraFromALockedViewer) {
    const struct {
        const char* what;
        QString role;
        bool presenter;
        bool locked;
        bool disableCam;
        bool shown;
    } rows[] = {
        {"a locked viewer", User::VIEWER, false, true, true, false},
        {"no camera lock", User::VIEWER, false, true, false, true},
        {"not locked", User::VIEWER, false, false, true, true},
        {"the presenter", User::VIEWER, true, true, true, true},
        {"a moderator", User::MODERATOR, false, true, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Profile p(false, r.role);
        p.users->me()->setPresenter(r.presenter);
        p.users->me()->setLocked(r.locked);
        p.session->lockSettings()->setDisableCam(r.disableCam);
        p.open();
        EXPECT_EQ(p.view.shareCamera.shows(), r.shown);
        // The microphone lock is the audio page's business.
        p.session->lockSettings()->setDisableMic(true);
        // The announcement covers the lock settings as a whole, so a page that hears it for the
        // microphone must come to the same answer for the camera as at its start.
        p.session->dispatchLockSettings();
        EXPECT_EQ(p.view.shareCamera.shows(), r.shown);
        EXPECT_TRUE(p.view.shareMic.shows());
    }
    // A lock dispatch with false shows it again.
    Profile p(false);
    p.users->me()->setLocked(true);
    p.session->lockSettings()->setDisableCam(true);
    p.open();
    EXPECT_FALSE(p.view.shareCamera.shows());
    p.session->lockSettings()->setDisableCam(false);
    // The flag has to hold its new value before the change is announced.
    p.session->dispatchLockSettings();
    EXPECT_TRUE(p.view.shareCamera.shows());
}

// Each row gets a fresh page and one action. Moods and clears are what the page announces, and
// calls are the requests that reach the service. Hand, clear all and the mute buttons lead back to
// videochat, logout puts Exit on top of the profile page, and a click without effect leaves the
// stack alone.
TEST(ProfilePage, ActionsAndWhereTheyLead) {
    const Lines below = {PagesENUM::PROFILE};
    const struct {
        const char* what;
        bool zelto;
        QString role;
        QString myStatus;
        std::function<void(FakeProfileView&)> click;
        Lines moods;
        // w_3, a moderator, comes ahead of w_2 although it was added later, and the requests go
        // out in the same order.
        Lines clears;
        Lines calls;
        Lines pages;
        // The mute rows expect the muted set right after the click, without the test changing the
        // meeting's mute itself.
        Lines shownAfter;
    } rows[] = {
        {"hand down: raise it",
         false,
         User::VIEWER,
         User::NO_STATUS,
         [](auto& v) { v.hand.click(); },
         {"RAISE_HAND"},
         {},
         {"changeMood RAISE_HAND"},
         {"videochat"},
         kViewerQva},
        {"hand up: lower it",
         false,
         User::VIEWER,
         User::RAISE_HAND,
         [](auto& v) { v.hand.click(); },
         {"NO_STATUS"},
         {},
         {"changeMood NO_STATUS"},
         {"videochat"},
         kViewerQva},
        {"clear all: every participant, the local user included",
         true,
         User::MODERATOR,
         User::AGREE,
         [](auto& v) { v.clearAll.click(); },
         {},
         {"w_1", "w_3", "w_2"},
         {"clearUserStatus w_1", "clearUserStatus w_3", "clearUserStatus w_2"},
         {"videochat"},
         kModeratorZelto},
        {"mute all",
         false,
         User::MODERATOR,
         User::NO_STATUS,
         [](auto& v) { v.muteAll.click(); },
         {},
         {},
         {"muteAllUsers true"},
         {"videochat"},
         kModeratorQvaMuted},
        {"mute all but the presenter",
         false,
         User::MODERATOR,
         User::NO_STATUS,
         [](auto& v) { v.muteAllExceptPresenter.click(); },
         {},
         {},
         {"muteAllUsersExceptPresenter true"},
         {"videochat"},
         kModeratorQvaMuted},
        {"logout",
         false,
         User::VIEWER,
         User::NO_STATUS,
         [](auto& v) { v.logout.click(); },
         {},
         {},
         {},
         {"videochat", "profile", "Exit"},
         kViewerQva},
        {"a viewer's hidden management buttons do nothing",
         false,
         User::VIEWER,
         User::NO_STATUS,
         [](auto& v) {
             // Five clicks in one row: if any got through, it would show in the clears, the calls
             // or the pages.
             v.clearAll.click();
             v.muteAll.click();
             v.unmuteAll.click();
             v.muteAllExceptPresenter.click();
             v.lockViewers.click();
         },
         {},
         {},
         {},
         {"videochat", "profile"},
         kViewerQva},
        {"the hand on Zelto is hidden and does nothing",
         true,
         User::VIEWER,
         User::NO_STATUS,
         [](auto& v) { v.hand.click(); },
         {},
         {},
         {},
         {"videochat", "profile"},
         kViewerZelto},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Profile p(r.zelto, r.role);
        // Set before the page opens, since the hand's action depends on it: no status raises the
        // hand, and a raised hand is lowered.
        p.users->me()->setStatus(r.myStatus);
        p.openedFrom({});
        p.ui->pushPage(PagesENUM::PROFILE);
        p.ctx.mediators().viewAdded(&p.view);
        r.click(p.view);
        EXPECT_EQ(p.moods, r.moods);
        EXPECT_EQ(p.clears, r.clears);
        EXPECT_EQ(p.service->calls, r.calls);
        EXPECT_EQ(p.pages(), r.pages);
        EXPECT_EQ(p.view.shown(), r.shownAfter);
        // The hand's status comes back from the server; clear all sets every status at once.
        const bool cleared = !r.clears.empty();
        // In the row that lowers the hand, changeMood NO_STATUS has gone out, yet the status is
        // still RAISE_HAND at this point.
        EXPECT_EQ(p.users->me()->status(), cleared ? User::NO_STATUS : r.myStatus);
        if (cleared) {
            // The three users started with AGREE, RAISE_HAND and AGREE, so the loop sees real
            // changes.
            for (const auto& u : p.users->users()) EXPECT_EQ(u->status(), User::NO_STATUS);
        }
    }
    // Unmute all, from a muted meeting.
    Profile p(false, User::MODERATOR, true);
    p.open();
    p.view.unmuteAll.click();
    EXPECT_EQ(p.service->calls, Lines{"muteAllUsers false"});
    // Both mute buttons are back in place of unmuteAll, and the page closes as it does after
    // muting.
    EXPECT_EQ(p.view.shown(), kModeratorQva);
    EXPECT_EQ(p.pages(), Lines{"videochat"});
}

TEST(ProfilePage, AButtonOfAPromotedUserActsOnceWhateverTheNumberOfPromotions) {
    Profile p(false);
    p.open();
    // Three rounds and the promotion after them make four. Click listeners added at each promotion
    // and not taken off at the demotion would send muteAllUsers several times for one click.
    for (int i = 0; i < 3; ++i) {
        p.users->roleChange(Settings::kLocalId, User::MODERATOR);
        p.users->roleChange(Settings::kLocalId, User::VIEWER);
    }
    p.users->roleChange(Settings::kLocalId, User::MODERATOR);
    p.view.muteAll.click();
    EXPECT_EQ(p.service->calls, Lines{"muteAllUsers true"});
}

// Each row runs twice, in scopes of its own, so the first page has ended before the second begins.
// On a phone the target is pushed above the profile page and no split event is sent. In landscape
// the stack stays as it is, and a changeView event names the view class for the right pane.
TEST(ProfilePage, NavigationPushesOnAPhoneAndFillsTheRightPaneInLandscape) {
    const struct {
        const char* what;
        std::function<void(FakeProfileView&)> click;
        QString page;
        QString viewClass;
    } rows[] = {
        {"status", [](auto& v) { v.status.click(); }, "Status", "StatusView"},
        {"share camera", [](auto& v) { v.shareCamera.click(); }, "CameraSettings", "CameraSettingsView"},
        {"share microphone", [](auto& v) { v.shareMic.click(); }, "AudioSettings", "AudioSettingsView"},
        {"lock viewers", [](auto& v) { v.lockViewers.click(); }, "LockSettings", "LockSettingsView"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        {
            Profile p(true, User::MODERATOR);
            p.open();
            r.click(p.view);
            EXPECT_EQ(p.pages(), (Lines{"videochat", "profile", r.page}));
            EXPECT_TRUE(p.splitEvents.empty());
        }
        {
            Profile p(true, User::MODERATOR);
            p.landscape();
            p.openedFrom({});
            // The stack is built by hand because open() would push the profile page, while in
            // landscape the profile view belongs to the split settings.
            p.ui->pushPage(PagesENUM::SPLITSETTINGS);
            p.ctx.mediators().viewAdded(&p.view);
            r.click(p.view);
            EXPECT_EQ(p.pages(), (Lines{"videochat", "SplitSettings"}));
            EXPECT_EQ(p.splitEvents, Lines{"changeView " + r.viewClass});
        }
    }
}

TEST(ProfilePage, TurningToLandscapeReplacesThePageByTheSplitSettings) {
    Profile p(false);
    p.open();
    p.phone();  // no change of size: nothing
    // A new size, but still higher than wide, so the page stays. The turn to landscape is what
    // replaces it.
    p.stage(800, 1280);
    EXPECT_EQ(p.pages(), (Lines{"videochat", "profile"}));
    p.landscape();
    EXPECT_EQ(p.pages(), (Lines{"videochat", "SplitSettings"}));
    // The split settings are opened without details, so nothing asks them for a particular page.
    EXPECT_FALSE(p.ui->currentPageDetails().isPresent());
}

TEST(ProfilePage, TheEndReleasesEveryListenerAndTheView) {
    Profile p(false, User::MODERATOR);
    p.open();
    p.ctx.mediators().viewRemoved(&p.view);
    EXPECT_EQ(p.view.disposed, 1);
    // Taken after the end but before the changes below, so the later comparison shows whether
    // anything still moves the view.
    const Lines before = p.view.shown();
    const QString style = p.view.statusStyle;
    // Role, status, mute, camera lock and stage are changed in turn. A listener left on one of
    // them could alter the buttons, the style or the pages compared at the end.
    p.users->roleChange(Settings::kLocalId, User::VIEWER);
    p.users->statusChange(Settings::kLocalId, User::SAD);
    p.session->setMeetingMuted(true);
    p.users->me()->setLocked(true);
    p.session->lockSettings()->setDisableCam(true);
    p.session->dispatchLockSettings();
    p.landscape();
    // A listener left on one of these buttons would show as a mood, a request, a split event or
    // another page.
    for (ViewButton* b :
         {&p.view.hand, &p.view.logout, &p.view.shareCamera, &p.view.shareMic, &p.view.status, &p.view.lockViewers})
        b->click();
    // Made visible outright, so that a hidden button cannot be the reason why nothing is sent.
    p.view.clearAll.setVisibility(true);
    p.view.muteAll.setVisibility(true);
    p.view.clearAll.click();
    p.view.muteAll.click();
    EXPECT_EQ(p.view.shown(), before);
    EXPECT_EQ(p.view.statusStyle, style);
    EXPECT_TRUE(p.moods.empty());
    EXPECT_TRUE(p.clears.empty());
    EXPECT_TRUE(p.service->calls.empty());
    EXPECT_TRUE(p.splitEvents.empty());
    EXPECT_EQ(p.pages(), (Lines{"videochat", "profile"}));
}
