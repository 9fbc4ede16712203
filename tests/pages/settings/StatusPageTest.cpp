// The status page's mediator on a fake view: the selection mirrors the local user's status
// without sending it, a choice sends it once and returns past the profile page on a phone, and a
// turn to landscape moves the page into the split settings page.
#include <gtest/gtest.h>

#include "SettingsFixture.h"

namespace {
struct Status : Settings {
    FakeStatusView view;
    explicit Status(const QString& myStatus = User::NO_STATUS) : Settings(true) {
        addMe()->setStatus(myStatus);
        add("w_2", "Bea Kim");
    }
    void open(const Lines& below = {PagesENUM::PROFILE}) {
        openedFrom(below);
        ui->pushPage(PagesENUM::STATUS);
        ctx.mediators().viewAdded(&view);
    }
    ~Status() { ctx.mediators().viewRemoved(&view); }
};
}  // namespace

TEST(StatusPage, OpensOnTheLocalStatusAndSendsNothing) {
    for (const QString& s : {User::SPEAK_LOWER, User::NO_STATUS, User::RAISE_HAND, User::SAD}) {
        SCOPED_TRACE(s.toStdString());
        Status p(s);
        p.open();
        EXPECT_EQ(p.view.selected(), s);
        EXPECT_TRUE(p.moods.empty());
        EXPECT_EQ(p.pages(), (Lines{"videochat", "profile", "Status"}));
        EXPECT_EQ(p.parts->pageName().text(), p.text("profile.status"));
        EXPECT_FALSE(p.parts->profileBtn().visible());
        EXPECT_TRUE(p.parts->backBtn().visible());
    }
    // A text that is no status leaves the selection as it was.
    Status p("HAPPY");
    p.open();
    EXPECT_EQ(p.view.list.selectedIndex(), -1);
    EXPECT_TRUE(p.moods.empty());
}

TEST(StatusPage, FollowsTheLocalUsersStatusOnly) {
    Status p(User::AGREE);
    p.open();
    const struct {
        const char* what;
        std::function<void()> step;
        QString selected;
    } steps[] = {
        {"the server sets ours", [&] { p.users->statusChange(Settings::kLocalId, User::LAUGHTER); }, User::LAUGHTER},
        {"another participant's", [&] { p.users->statusChange("w_2", User::SAD); }, User::LAUGHTER},
        {"a change of another kind still selects ours",
         [&] {
             p.users->me()->setStatus(User::DISAGREE);
             p.users->userMuteChange("none", true);
             p.users->roleChange(Settings::kLocalId, User::MODERATOR);
         },
         User::DISAGREE},
        {"a status that is none of the rows", [&] { p.users->statusChange(Settings::kLocalId, "HAPPY"); },
         User::DISAGREE},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        EXPECT_EQ(p.view.selected(), s.selected);
        EXPECT_TRUE(p.moods.empty());
    }
}

TEST(StatusPage, AChoiceSendsTheMoodOnceAndReturnsPastTheProfilePage) {
    {
        Status p;
        p.open();
        p.view.list.choose(p.view.indexOf(User::AGREE));
        EXPECT_EQ(p.moods, Lines{"AGREE"});
        EXPECT_EQ(p.service->calls, Lines{"changeMood AGREE"});  // one command per dispatch
        EXPECT_EQ(p.pages(), Lines{"videochat"});
    }
    {
        Status p;
        p.landscape();
        p.openedFrom({PagesENUM::SPLITSETTINGS});
        p.ctx.mediators().viewAdded(&p.view);
        p.view.list.choose(p.view.indexOf(User::AGREE));
        EXPECT_EQ(p.moods, Lines{"AGREE"});
        EXPECT_EQ(p.pages(), (Lines{"videochat", "SplitSettings"}));
        EXPECT_EQ(p.view.selected(), User::AGREE);
    }
    {
        // The row already selected is no change, and no selection sends nothing.
        Status p(User::SAD);
        p.open();
        p.view.list.choose(p.view.indexOf(User::SAD));
        p.view.list.choose(-1);
        EXPECT_TRUE(p.moods.empty());
        EXPECT_EQ(p.pages(), (Lines{"videochat", "profile", "Status"}));
    }
}

TEST(StatusPage, TurningToLandscapeMovesItIntoTheSplitSettings) {
    const struct {
        const char* what;
        Lines below;
        Lines after;
    } rows[] = {
        {"above the profile page",
         {PagesENUM::PARTICIPANTS, PagesENUM::PROFILE},
         {"videochat", "participants", "SplitSettings"}},
        {"above another page", {PagesENUM::PARTICIPANTS}, {"videochat", "participants", "SplitSettings"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Status p;
        p.open(r.below);
        p.stage(800, 1280);  // a tablet upright
        EXPECT_EQ(p.pages().size(), r.below.size() + 2);
        p.landscape();
        EXPECT_EQ(p.pages(), r.after);
        EXPECT_EQ(p.topDetails(), "Status");
    }
    // Already inside the split settings page: it comes back with the same details.
    Status p;
    p.landscape();
    p.openedFrom({});
    p.ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(PagesENUM::STATUS));
    p.ctx.mediators().viewAdded(&p.view);
    p.stage(1280, 720);
    EXPECT_EQ(p.pages(), (Lines{"videochat", "SplitSettings"}));
    EXPECT_EQ(p.topDetails(), "Status");
}

TEST(StatusPage, TheEndReleasesItsListeners) {
    Status p(User::AGREE);
    p.open();
    p.ctx.mediators().viewRemoved(&p.view);
    EXPECT_EQ(p.view.disposed, 1);
    p.users->statusChange(Settings::kLocalId, User::SAD);
    p.view.list.choose(p.view.indexOf(User::LAUGHTER));
    p.landscape();
    EXPECT_EQ(p.view.selected(), User::LAUGHTER);  // the list's own, not the page's
    EXPECT_TRUE(p.moods.empty());
    EXPECT_EQ(p.pages(), (Lines{"videochat", "profile", "Status"}));
}
