// How a participant row draws: which parts show, which only keep their place, and the texts.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include "PagesFixture.h"
#include "view/navigation/pages/participants/ParticipantItemRenderer.h"
#include "view/navigation/pages/participants/ParticipantsListModel.h"

namespace {

using R = ParticipantItemRenderer;
// These three strings are the only source of the suffix and role texts expected below. The first
// follows the local user's name after a space, as in "Me (you)", and the other two are joined with
// a slash when both roles apply.
const R::Texts kTexts{"(you)", "Presenter", "Moderator"};

// Walks the parts in enum order, so the names come out in that order and every expected string in
// the table must list them the same way. A part is kept when `test` gives `want` and, if `also` is
// passed, when that holds too. No match gives an empty string.
QString partsWhere(const R::Look& look, bool (R::Look::*test)(R::Part) const, bool want = true,
                   bool (R::Look::*also)(R::Part) const = nullptr) {
    QStringList out;
    for (int p = 0; p < R::PartCount; ++p) {
        const auto part = R::Part(p);
        if ((look.*test)(part) != want) continue;
        if (also && !(look.*also)(part)) continue;
        out << R::partName(part);
    }
    return out.join(' ');
}
// The parts drawn, and the parts that keep their place while not drawn.
QString shown(const R::Look& l) { return partsWhere(l, &R::Look::isShown); }
// Passing false for `want` selects the parts that are not drawn, and `also` narrows them to those
// still in the layout. A part that is neither drawn nor in the layout appears in neither string,
// which is how the table proves that a part gives up its place.
QString heldEmpty(const R::Look& l) { return partsWhere(l, &R::Look::isShown, false, &R::Look::isInLayout); }

// One case: `setUp` changes a fresh record, and the three strings are compared exactly with the
// drawn result, so a part missing from both lists is itself an expectation.
struct Row {
    const char* what;
    std::function<void(User&)> setUp;
    const char* shown;
    const char* heldEmpty;
    const char* subLabel;
};

}  // namespace

// The cases show which parts compete for one place. A known status icon replaces presentationIcon,
// which replaces profileIcon. With no role and no status, profileIcon is hidden but holds the
// place, while the unknown status "DANCING" draws nothing and leaves profileIcon out of the layout
// as well.
TEST(ParticipantRow, RoleStatusAndVoiceTable) {
    const auto viewer = [](User&) {};
    const Row rows[] = {
        {"viewer, nothing", viewer, "", "profileIcon cameraIcon listenOnlyIcon lockIcon", ""},
        {"moderator", [](User& u) { u.setRole(User::MODERATOR); }, "subLabelDisplay profileIcon",
         "cameraIcon listenOnlyIcon lockIcon", "Moderator"},
        {"presenter", [](User& u) { u.setPresenter(true); }, "subLabelDisplay presentationIcon",
         "cameraIcon listenOnlyIcon lockIcon", "Presenter"},
        {"presenter and moderator",
         [](User& u) {
             // With both roles only presentationIcon is drawn, and the sublabel is what still
             // tells that the user is a moderator.
             u.setPresenter(true);
             u.setRole(User::MODERATOR);
         },
         "subLabelDisplay presentationIcon", "cameraIcon listenOnlyIcon lockIcon", "Presenter/Moderator"},
        {"presenter with a raised hand",
         [](User& u) {
             // The hand takes the icon's place but not the sublabel's, so the role stays readable
             // while a status is set.
             u.setPresenter(true);
             u.setStatus(User::RAISE_HAND);
         },
         "subLabelDisplay handIcon", "cameraIcon listenOnlyIcon lockIcon", "Presenter"},
        {"moderator who agrees",
         [](User& u) {
             u.setRole(User::MODERATOR);
             u.setStatus(User::AGREE);
         },
         "subLabelDisplay agreeIcon", "cameraIcon listenOnlyIcon lockIcon", "Moderator"},
        {"disagree", [](User& u) { u.setStatus(User::DISAGREE); }, "disagreeIcon", "cameraIcon listenOnlyIcon lockIcon",
         ""},
        {"speak louder", [](User& u) { u.setStatus(User::SPEAK_LOUDER); }, "speakLouderIcon",
         "cameraIcon listenOnlyIcon lockIcon", ""},
        {"speak lower", [](User& u) { u.setStatus(User::SPEAK_LOWER); }, "speakSofterIcon",
         "cameraIcon listenOnlyIcon lockIcon", ""},
        {"speak faster", [](User& u) { u.setStatus(User::SPEAK_FASTER); }, "speakFasterIcon",
         "cameraIcon listenOnlyIcon lockIcon", ""},
        {"speak slower", [](User& u) { u.setStatus(User::SPEAK_SLOWER); }, "speakSlowerIcon",
         "cameraIcon listenOnlyIcon lockIcon", ""},
        {"be right back", [](User& u) { u.setStatus(User::BE_RIGHT_BACK); }, "beRightBackIcon",
         "cameraIcon listenOnlyIcon lockIcon", ""},
        {"laughter", [](User& u) { u.setStatus(User::LAUGHTER); }, "laughterIcon", "cameraIcon listenOnlyIcon lockIcon",
         ""},
        {"sad", [](User& u) { u.setStatus(User::SAD); }, "sadIcon", "cameraIcon listenOnlyIcon lockIcon", ""},
        {"an unknown status shows nothing in its slot", [](User& u) { u.setStatus("DANCING"); }, "",
         "cameraIcon listenOnlyIcon lockIcon", ""},
        {"in the voice conference", [](User& u) { u.setVoiceJoined(true); }, "micIcon",
         "profileIcon cameraIcon lockIcon", ""},
        {"muted",
         [](User& u) {
             // Muting matters only for a user in the voice conference: micOffIcon then stands
             // where micIcon stood, and listenOnlyIcon leaves the layout in both cases.
             u.setVoiceJoined(true);
             u.setMuted(true);
         },
         "micOffIcon", "profileIcon cameraIcon lockIcon", ""},
        {"listening only", [](User& u) { u.setListenOnly(true); }, "listenOnlyIcon", "profileIcon cameraIcon lockIcon",
         ""},
        {"listen-only flag while in the conference",
         [](User& u) {
             // Both flags are set, and the conference wins: micIcon is drawn and listenOnlyIcon is
             // out of the layout, exactly as if the listen-only flag were off.
             u.setListenOnly(true);
             u.setVoiceJoined(true);
         },
         "micIcon", "profileIcon cameraIcon lockIcon", ""},
        {"camera", [](User& u) { u.setHasStream(true); }, "cameraIcon", "profileIcon listenOnlyIcon lockIcon", ""},
        {"locked by the server", [](User& u) { u.setLocked(true); }, "lockIcon",
         "profileIcon cameraIcon listenOnlyIcon", ""},
        // Set only on the local user's record, by the locks that apply to it: not the row's lock.
        {"lock enforced but not locked", [](User& u) { u.setLockBeingEnforced(true); }, "",
         "profileIcon cameraIcon listenOnlyIcon lockIcon", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new record for each row keeps flags set by one case from leaking into the next.
        User u;
        u.setUserID("u1");
        u.setName("Ann");
        row.setUp(u);
        const R::Look look = R::draw(u, kTexts);
        EXPECT_EQ(shown(look), row.shown);
        EXPECT_EQ(heldEmpty(look), row.heldEmpty);
        EXPECT_EQ(look.label, "Ann");
        EXPECT_EQ(look.subLabel, row.subLabel);
    }
}

// The style is two names separated by a space. Talking swaps the second name, while the part that
// is drawn stays micIcon.
TEST(ParticipantRow, MicrophoneStyleFollowsTalking) {
    User u;
    u.setVoiceJoined(true);
    EXPECT_EQ(R::draw(u, kTexts).micIconStyle, "iconStyle micIconStyle");
    u.setTalking(true);
    EXPECT_EQ(R::draw(u, kTexts).micIconStyle, "iconStyle speakingMicIconStyle");
}

// Adds nothing to the fixture; it gives the model tests their own group with access to `users` and
// its announcements.
struct ParticipantRowModel : PagesFixture {};

// The list model's rows follow their records: an announced change and an observable field each
// draw that one row again, and only when what it draws changed.
TEST_F(ParticipantRowModel, OneRowRedrawsPerChange) {
    const auto me = addMe();
    const auto ann = add("a", "Ann");
    const auto bob = add("b", "Bob");
    EXPECT_EQ(R::draw(*me, kTexts).label, "Me (you)");

    ParticipantsListModel model(kTexts);
    // The append order fixes the row numbers used below: Ann is 0, Bob is 1 and the local user is
    // 2.
    for (const auto& u : {ann, bob, me}) model.append(u);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Ties the voice id "v-b" to Bob, which the talking change needs to find him. The redraw this
    // causes is cleared before the counting starts.
    users->userJoinAudio("b", "v-b", false, false);
    changed.clear();
    users->userTalkingChange("v-b", true);  // the field, then the announcement
    // The row is notified twice but reports one change, because the second notice finds it already
    // drawn as it should be.
    ASSERT_EQ(changed.size(), 1);
    // The signal's first two arguments are the top and bottom of the changed range; both being 1
    // means that no other row was included.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 1);
    EXPECT_EQ(model.data(model.index(1), ParticipantsListModel::MicIconStyleRole).toString(),
              "iconStyle speakingMicIconStyle");

    // The server's lock sets the field without an announcement; the row draws again anyway.
    changed.clear();
    ann->setLocked(true);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 0);
    EXPECT_TRUE(model.lookAt(0)->isShown(R::lockIcon));

    // A removed row no longer follows its record, and the rows after it keep theirs.
    EXPECT_TRUE(model.remove(ann.get()));
    changed.clear();
    // This would draw cameraIcon if the row were still followed, so the empty spy shows that the
    // model let go of the record.
    ann->setHasStream(true);
    EXPECT_EQ(changed.size(), 0);
    // The local user moved up from row 2 to row 1. The camera change that follows must reach the
    // new row number, not the one held at append time.
    EXPECT_EQ(model.indexOf(me.get()), 1);
    users->userStreamChange(kLocalId, true, "cam-me");
    EXPECT_TRUE(model.lookAt(1)->isShown(R::cameraIcon));
    // Removing a record that is no longer listed reports false instead of touching another row.
    EXPECT_FALSE(model.remove(ann.get()));
}

// Every part has its two roles, under the names the layout binds to.
TEST(ParticipantRow, ModelRolesNameEveryPart) {
    ParticipantsListModel model(kTexts);
    const auto names = model.roleNames();
    QSet<QByteArray> got(names.begin(), names.end());
    for (int p = 0; p < R::PartCount; ++p) {
        const QByteArray n = R::partName(R::Part(p));
        EXPECT_TRUE(got.contains(n + "Shown")) << n.constData();
        EXPECT_TRUE(got.contains(n + "InLayout")) << n.constData();
    }
    auto u = std::make_shared<User>();
    u->setVoiceJoined(true);
    u->setMuted(true);
    model.append(u);
    // The role numbers are looked up by name, so the test doesn't depend on how the roles are
    // numbered. A muted conference user suits both checks: micOffIcon is drawn, and listenOnlyIcon
    // is out of the layout.
    const int shownRole = names.key("micOffIconShown");
    const int layoutRole = names.key("listenOnlyIconInLayout");
    EXPECT_TRUE(model.data(model.index(0), shownRole).toBool());
    EXPECT_FALSE(model.data(model.index(0), layoutRole).toBool());
}
