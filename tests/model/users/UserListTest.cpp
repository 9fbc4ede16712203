/*
 * Tests a list of conference participants: how it orders them, keeps track of the local user and
 * reports changes as number codes. A typical test fills a UserList through makeUser, attaches a
 * ChangeLog, calls the operations and compares the recorded codes and events with a written-out
 * sequence. List and test share the same User objects, so the effect of an operation can be read
 * from the test's own pointer. The log is attached after the setup wherever the first additions
 * are not themselves under test. The last test looks at a User alone, without a list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/UserList.h"

namespace {

UserPtr makeUser(const QString& id, const QString& name = {}, const QString& role = User::VIEWER) {
    auto u = std::make_shared<User>();
    u->setUserID(id);
    u->setName(name);
    u->setRole(role);
    return u;
}

struct ChangeLog {
    std::vector<std::pair<QString, int>> changes;
    std::vector<QString> events;  // changes and additions, in the order they came
    // The listeners capture this, so the log must not be copied or moved while the list may still
    // signal.
    explicit ChangeLog(UserList& list) {
        list.userChangeSignal().add([this](const UserPtr& u, const int& code) {
            // A change that comes without a user is logged under an empty id.
            changes.emplace_back(u ? u->userID() : QString(), code);
            events.push_back(QStringLiteral("change:%1").arg(code));
        });
        list.userAddedSignal().add([this](const UserPtr& u) { events.push_back("added:" + u->userID()); });
        list.userRemovedSignal().add([this](const QString& id) { events.push_back("removed:" + id); });
    }
};

std::vector<QString> order(const UserList& list) {
    std::vector<QString> ids;
    for (const auto& u : list.users()) ids.push_back(u->userID());
    return ids;
}

}  // namespace

TEST(UserList, PlaceholderMeHasInitialValues) {
    UserList list;
    const auto& me = list.me();
    ASSERT_TRUE(me);
    EXPECT_EQ(me->userID(), "UNKNOWN USER");
    EXPECT_EQ(me->role(), "VIEWER");
    EXPECT_EQ(me->status(), "NO_STATUS");
    // The placeholder is not marked as the local user; the flag appears on the record that later
    // replaces it.
    EXPECT_FALSE(me->me());
    EXPECT_FALSE(me->presenter() || me->locked() || me->listenOnly() || me->hasStream() || me->voiceJoined());
    // The placeholder can be reached through me() but does not count as a participant.
    EXPECT_TRUE(list.users().empty());
}

TEST(UserList, AddUserFiresChangeCodesInOrderThenAdded) {
    struct Case {
        const char* what;
        bool stream, presenter, listenOnly;
        QString status;
        std::vector<QString> events;
    };
    // The codes come in a fixed order: stream 1, presenter 2, the status, listen only 8, and the
    // addition itself last. A known status sends its own code, even the default one with 10, while
    // an unknown text such as DANCING sends none.
    const std::vector<Case> cases = {
        {"everything",
         true,
         true,
         true,
         User::RAISE_HAND,
         {"change:1", "change:2", "change:6", "change:8", "added:u1"}},
        {"default status", false, false, false, User::NO_STATUS, {"change:10", "added:u1"}},
        {"a mood", false, false, false, User::SPEAK_SLOWER, {"change:15", "added:u1"}},
        {"unknown status", false, true, false, "DANCING", {"change:2", "added:u1"}},
    };
    for (const auto& c : cases) {
        UserList list;
        // Attached before the addition, since the signals of addUser are what is tested here.
        ChangeLog log(list);
        auto u = makeUser("u1", "Ann");
        u->setHasStream(c.stream);
        u->setPresenter(c.presenter);
        u->setListenOnly(c.listenOnly);
        u->setStatus(c.status);
        list.addUser(u);
        EXPECT_EQ(log.events, c.events) << c.what;
    }
}

TEST(UserList, SameIdTwiceChangesNothing) {
    UserList list;
    list.addUser(makeUser("u1", "Ann"));
    ChangeLog log(list);
    // Same id but another name: the record already listed stays as it is, and nothing of the new
    // one is merged into it.
    auto again = makeUser("u1", "Other");
    list.addUser(again);
    // A null user is ignored without a signal.
    list.addUser(nullptr);
    EXPECT_TRUE(log.events.empty());
    ASSERT_EQ(list.users().size(), 1u);
    EXPECT_EQ(list.users()[0]->name(), "Ann");
}

TEST(UserList, PlaceholderMeAndRejoin) {
    UserList list;
    const UserPtr placeholder = list.me();
    // The id on the placeholder decides which added record becomes the local user. The listen only
    // flag is set on the placeholder to show that it is carried over.
    placeholder->setUserID("me1");
    placeholder->setListenOnly(true);

    ChangeLog log(list);
    auto record = makeUser("me1", "Me");
    list.addUser(record);
    EXPECT_EQ(list.me(), record);
    EXPECT_TRUE(record->me());
    EXPECT_TRUE(record->listenOnly());
    // Code 10 is the default status of the new record. Code 8 comes from the flag taken over from
    // the placeholder, so that flag must be copied before the codes are sent.
    EXPECT_EQ(log.events, (std::vector<QString>{"change:10", "change:8", "added:me1"}));

    // A new join: the list empties but keeps the local user's record, which takes the new id
    // and is replaced by the new meeting's record.
    list.removeAllUsers();
    EXPECT_TRUE(list.users().empty());
    EXPECT_EQ(list.me(), record);
    // Has to happen before the additions below: with the old id still in place, the record me2
    // would be listed as an ordinary participant.
    list.me()->setUserID("me2");
    auto other = makeUser("x", "Xena");
    auto next = makeUser("me2", "Me");
    list.addUser(other);
    EXPECT_FALSE(other->me());
    list.addUser(next);
    EXPECT_EQ(list.me(), next);
    // The flag is handed on a second time, now from the old record to the new one.
    EXPECT_TRUE(next->listenOnly());
    EXPECT_EQ(order(list), (std::vector<QString>{"me2", "x"}));
}

TEST(UserList, RemovingLocalRecordKeepsMe) {
    UserList list;
    list.me()->setUserID("me1");
    auto record = makeUser("me1", "Me");
    list.addUser(record);
    ChangeLog log(list);
    list.removeUser("me1");
    list.removeUser("nobody");
    // Removal takes the record off the list, but me() still returns it, so it does not become
    // null. The unknown id in the second call leaves no event.
    EXPECT_EQ(list.me(), record);
    EXPECT_EQ(log.events, (std::vector<QString>{"removed:me1"}));
}

TEST(UserList, OrderingRule) {
    UserList list;
    auto zed = makeUser("1", "Zed", User::MODERATOR);
    auto amy = makeUser("2", "Amy");
    amy->setStatus(User::RAISE_HAND);
    auto carl = makeUser("3", "Carl");
    carl->setPhoneUser(true);
    auto bob = makeUser("4", "Bob");
    // Added in the reverse of the expected order, so the order of arrival cannot pass for the
    // sorted one.
    for (const auto& u : {bob, carl, amy, zed}) list.addUser(u);
    EXPECT_EQ(order(list), (std::vector<QString>{"1", "2", "3", "4"}));

    // Inside the moderators' group raised hands and phone users do not count.
    auto modPhone = makeUser("5", "Yan", User::MODERATOR);
    modPhone->setPhoneUser(true);
    modPhone->setStatus(User::RAISE_HAND);
    list.addUser(modPhone);
    // User 5 leads because Yan comes before Zed.
    EXPECT_EQ(order(list), (std::vector<QString>{"5", "1", "2", "3", "4"}));

    // Equal names in any case: the greater id first.
    UserList anns;
    anns.addUser(makeUser("a1", "Ann"));
    anns.addUser(makeUser("b2", "ANN"));
    anns.addUser(makeUser("B3", "ann"));
    // Ids are compared without regard to case, so b3 is greater than b2 and b2 greater than a1.
    // With case counted, B3 would come last, as capitals rank below small letters.
    EXPECT_EQ(order(anns), (std::vector<QString>{"B3", "b2", "a1"}));
}

TEST(UserList, StatusChangeReordersOnlyAtNextAdditionOrRemoval) {
    UserList list;
    list.addUser(makeUser("a", "Amy"));
    list.addUser(makeUser("b", "Bob"));
    list.statusChange("b", User::RAISE_HAND);
    // The raised hand ranks b first, but a status change alone moves nobody.
    EXPECT_EQ(order(list), (std::vector<QString>{"a", "b"}));
    list.addUser(makeUser("c", "Cid"));
    // Adding c also brings b up to its place; c follows a by name.
    EXPECT_EQ(order(list), (std::vector<QString>{"b", "a", "c"}));
    list.roleChange("c", User::MODERATOR);
    list.removeUser("a");
    // The removal makes the role change count: c is now a moderator and passes b in spite of the
    // raised hand.
    EXPECT_EQ(order(list), (std::vector<QString>{"c", "b"}));
}

TEST(UserList, StreamNames) {
    struct Step {
        // True publishes the name, false takes it back.
        bool published;
        QString name;
        QString expect;
        bool hasStream;
    };
    // Names are joined with a bar in the order they were published. Taking one back removes each
    // equal name, so a|a without a leaves nothing, and an empty name removes them all. hasStream
    // stays true as long as a name is left.
    const std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        {"publish a then b, unpublish a", {{true, "a", "a", true}, {true, "b", "a|b", true}, {false, "a", "b", true}}},
        {"unpublish with an empty name drops all",
         {{true, "a", "a", true}, {true, "b", "a|b", true}, {false, "", "", false}}},
        {"a twice, unpublished once removes both",
         {{true, "a", "a", true}, {true, "a", "a|a", true}, {false, "a", "", false}}},
        {"unpublish an unknown name keeps the rest", {{true, "a", "a", true}, {false, "zz", "a", true}}},
    };
    for (const auto& [what, steps] : cases) {
        UserList list;
        list.addUser(makeUser("u", "U"));
        ChangeLog log(list);
        for (const auto& s : steps) {
            list.userStreamChange("u", s.published, s.name);
            EXPECT_EQ(list.getUser("u")->streamName(), s.expect) << what;
            EXPECT_EQ(list.getUser("u")->hasStream(), s.hasStream) << what;
        }
        // Each call sends one change, even when an unknown name leaves the streams as they were.
        EXPECT_EQ(log.changes.size(), steps.size()) << what;
        for (const auto& c : log.changes) EXPECT_EQ(c.second, UserList::HAS_STREAM) << what;
    }
}

TEST(UserList, ChangeOperationsAndTheirCodes) {
    UserList list;
    auto u = makeUser("u", "U");
    list.addUser(u);
    ChangeLog log(list);

    list.statusChange("u", User::AGREE);
    // The text is stored but has no code, so no change is sent; in the sequence below AGREE is
    // followed directly by the role change.
    list.statusChange("u", "WHATEVER");
    EXPECT_EQ(u->status(), "WHATEVER");
    list.roleChange("u", User::MODERATOR);
    // Sends the code MODERATOR although the user becomes a viewer, so a listener has to read the
    // role itself.
    list.roleChange("u", User::VIEWER);
    // The last two arguments are muted and talking.
    list.userJoinAudio("u", "v7", true, false);
    EXPECT_TRUE(u->voiceJoined());
    EXPECT_TRUE(u->muted());
    EXPECT_EQ(u->voiceUserId(), "v7");
    // Mute and talking go by the voice id, the operations around them by the user id.
    list.userMuteChange("v7", false);
    list.userTalkingChange("v7", true);
    list.listenOnlyChange("u", true);
    // Leaving clears the joined and talking flags but keeps the voice id. It sends the same
    // JOIN_AUDIO code as joining, so a listener must look at voiceJoined to tell the two apart.
    list.userLeaveAudio("u");
    EXPECT_FALSE(u->voiceJoined());
    EXPECT_FALSE(u->talking());
    EXPECT_EQ(u->voiceUserId(), "v7");
    // Nothing for ids that are not listed.
    list.userTalkingChange("nobody", true);
    list.statusChange("nobody", User::AGREE);
    list.userJoinAudio("nobody", "v9", false, false);
    EXPECT_EQ(log.changes, (std::vector<std::pair<QString, int>>{{"u", UserList::AGREE},
                                                                 {"u", UserList::MODERATOR},
                                                                 {"u", UserList::MODERATOR},
                                                                 {"u", UserList::JOIN_AUDIO},
                                                                 {"u", UserList::MUTE},
                                                                 {"u", UserList::TALKING},
                                                                 {"u", UserList::LISTEN_ONLY},
                                                                 {"u", UserList::JOIN_AUDIO}}));
}

TEST(UserList, MutingATalkingUserStopsTalkingBeforeTheMuteCode) {
    UserList list;
    auto u = makeUser("u", "U");
    list.addUser(u);
    // Joins unmuted and talking, so that muting has a talking flag to clear.
    list.userJoinAudio("u", "v1", false, true);
    std::vector<QString> seen;
    u->propertyChangeSignal().add([&](const QString& p, const QVariant& o, const QVariant& n) {
        seen.push_back(QStringLiteral("%1:%2->%3").arg(p, o.toString(), n.toString()));
    });
    // Writes to the same vector as the listener above, which puts the property changes and the
    // list's code in one sequence.
    list.userChangeSignal().add([&](const UserPtr&, const int& code) { seen.push_back(QString::number(code)); });
    list.userMuteChange("v1", true);
    // Two fields change but the list sends one code, 4 for mute, and sends it last, so a listener
    // to that code already reads talking as false.
    EXPECT_EQ(seen, (std::vector<QString>{"muted:false->true", "talking:true->false", "4"}));
}

TEST(UserList, AssignPresenter) {
    UserList list;
    for (const char* id : {"a", "b", "c"}) list.addUser(makeUser(id, id));
    // Makes b the presenter directly on the record, without a change from the list.
    list.getUser("b")->setPresenter(true);
    ChangeLog log(list);
    list.assignPresenter("c");
    // The flag is cleared on the users in list order with a code for each, also for those who did
    // not have it. Then it is set on c, which is why c appears twice.
    EXPECT_EQ(log.changes, (std::vector<std::pair<QString, int>>{{"a", 2}, {"b", 2}, {"c", 2}, {"c", 2}}));
    EXPECT_EQ(list.getPresenter()->userID(), "c");

    log.changes.clear();
    list.assignPresenter("nobody");
    // Clearing comes before the search for the new presenter, so an unknown id leaves the list
    // with none.
    EXPECT_EQ(log.changes, (std::vector<std::pair<QString, int>>{{"a", 2}, {"b", 2}, {"c", 2}}));
    EXPECT_EQ(list.getPresenter(), nullptr);
}

TEST(UserList, Lookups) {
    UserList list;
    auto a = makeUser("a", "A");
    list.addUser(a);
    list.userJoinAudio("a", "va", false, false);
    EXPECT_EQ(list.getUser("a"), a);
    EXPECT_EQ(list.getUserByUserId("a"), a);
    EXPECT_TRUE(list.hasUser("a"));
    EXPECT_FALSE(list.hasUser("b"));
    EXPECT_EQ(list.getUserByVoiceUserId("va"), a);
    EXPECT_EQ(list.getUserByVoiceUserId("vb"), nullptr);
}

TEST(User, ObservableFieldsNotifyOnlyOnChange) {
    User u;
    int qtNotifications = 0;
    QObject::connect(&u, &User::lockedChanged, [&] { ++qtNotifications; });
    QObject::connect(&u, &User::hasStreamChanged, [&] { ++qtNotifications; });
    std::vector<QString> names;
    u.propertyChangeSignal().add([&](const QString& p, const QVariant&, const QVariant&) { names.push_back(p); });
    // The field is false from the start, so this call must stay silent.
    u.setLocked(false);
    u.setLocked(true);
    u.setLocked(true);
    u.setHasStream(true);
    u.setVoiceJoined(true);
    u.setMuted(true);
    u.setTalking(true);
    u.setLockBeingEnforced(true);
    // Name and presenter are not reported through propertyChangeSignal, so neither turns up in the
    // names below.
    u.setName("plain");
    u.setPresenter(true);
    // One for locked and one for hasStream; the repeated setLocked(true) adds nothing.
    EXPECT_EQ(qtNotifications, 2);
    EXPECT_EQ(names,
              (std::vector<QString>{"locked", "hasStream", "voiceJoined", "muted", "talking", "lockBeingEnforced"}));
    // The property system sees the same fields, as QML bindings will.
    EXPECT_EQ(u.property("lockBeingEnforced").toBool(), true);
}
