// The list keeps its order by placing each user once, and moving only users whose ordering fields
// changed. It must give exactly what a full stable sort on every addition and removal gives: the
// reference below does that, with the ordering rule written out and names lower-cased in every
// comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/UserList.h"

namespace {

// A negative result puts the first user ahead. Moderators lead, then raised hands, then phone
// users, then the rest; inside a group the name decides, and for equal names the id. For example,
// ann with id u3 and ANN with id U2 tie by name, and since u3 is greater than u2, ann goes first.
int referenceCompare(const User& a, const User& b) {
    const bool am = a.role() == User::MODERATOR, bm = b.role() == User::MODERATOR;
    if (am != bm) return am ? -1 : 1;
    if (!am) {
        const bool ah = a.status() == User::RAISE_HAND, bh = b.status() == User::RAISE_HAND;
        if (ah != bh) return ah ? -1 : 1;
        // The phone flag counts only when neither hand is raised; two raised hands go straight on
        // to the names.
        if (!ah && a.phoneUser() != b.phoneUser()) return a.phoneUser() ? -1 : 1;
    }
    const int byName = a.name().toLower().compare(b.name().toLower());
    if (byName != 0) return byName < 0 ? -1 : 1;
    const int byId = a.userID().toLower().compare(b.userID().toLower());
    // The sign is turned round compared with the names: the greater id goes first.
    if (byId != 0) return byId > 0 ? -1 : 1;
    // Ids that differ in case alone, such as u1 and U1, end here as a tie.
    return 0;
}

// Sorts in add and remove and nowhere else, so a field changed in between leaves the order as it
// was until the next of these calls. The list under test has to lag in the same way.
struct ReferenceList {
    std::vector<UserPtr> users;
    void sort() {
        // Tied users must keep the order they already had, so a plain sort, which may swap them,
        // would make the reference ambiguous.
        std::stable_sort(users.begin(), users.end(),
                         [](const UserPtr& a, const UserPtr& b) { return referenceCompare(*a, *b) < 0; });
    }
    UserPtr get(const QString& id) const {
        // Ids can be changed while listed, so several users may hold the same one; the first in
        // list order is the answer.
        for (const auto& u : users)
            if (u->userID() == id) return u;
        return nullptr;
    }
    // An empty voice id is nothing special here: it finds the first user who has not joined the
    // audio.
    UserPtr getByVoice(const QString& voice) const {
        for (const auto& u : users)
            if (u->voiceUserId() == voice) return u;
        return nullptr;
    }
    bool add(const UserPtr& u) {
        // A refused user returns before the sort, so a failed addition does not bring a stale
        // order up to date.
        if (get(u->userID())) return false;
        users.push_back(u);
        sort();
        return true;
    }
    bool remove(const QString& id) {
        const auto it = std::find_if(users.begin(), users.end(), [&](const UserPtr& u) { return u->userID() == id; });
        if (it == users.end()) return false;
        // Removes the first match alone; another user with the same id stays listed.
        users.erase(it);
        sort();
        return true;
    }
};

// Kept as int in the bag and printed as a number when a comparison fails, Add being 0.
enum Op { Add, Remove, StatusChange, RoleChange, SetStatusOnRecord, Rename, PhoneFlag, NewId, VoiceId, Talking, Clear };

struct Row {
    const char* what;
    unsigned seed;
    int steps;
    // How often each operation goes into the bag: Add with 3 and Remove with 2 make five entries,
    // so an addition is drawn three times in five on average.
    std::vector<std::pair<Op, int>> weights;
};

}  // namespace

TEST(UserListOrder, SameAsAFullSortAfterRandomOperations) {
    // The first rows mix few kinds of change and the last one mixes them all, so the name of a
    // failing row narrows down the cause.
    const std::vector<Row> rows = {
        {"additions only", 1, 300, {{Add, 1}}},
        {"additions and removals", 2, 600, {{Add, 3}, {Remove, 2}}},
        {"status and role changes wait for the next addition or removal",
         3,
         800,
         {{Add, 3}, {Remove, 1}, {StatusChange, 2}, {RoleChange, 2}, {Talking, 1}}},
        {"records changed directly",
         4,
         800,
         {{Add, 3}, {Remove, 1}, {SetStatusOnRecord, 2}, {Rename, 2}, {PhoneFlag, 2}}},
        {"ids changed while listed, to fresh and to listed ids",
         5,
         800,
         {{Add, 3}, {Remove, 2}, {NewId, 2}, {Rename, 1}, {StatusChange, 1}}},
        {"voice ids shared, changed and talking", 6, 800, {{Add, 3}, {Remove, 1}, {VoiceId, 3}, {Talking, 2}}},
        {"everything, emptied now and then",
         7,
         1500,
         {{Add, 4},
          {Remove, 2},
          {StatusChange, 1},
          {RoleChange, 1},
          {SetStatusOnRecord, 1},
          {Rename, 1},
          {PhoneFlag, 1},
          {NewId, 1},
          {VoiceId, 1},
          {Talking, 1},
          {Clear, 1}}},
    };
    // Few names and ids that differ only in case, so that ties and equal names are common.
    const QStringList names = {"ann", "Ann", "ANN", "bob", "Bob", "carl", "Zed", "", "émile", "Émile"};
    const QStringList statuses = {User::RAISE_HAND, User::NO_STATUS, User::AGREE, "DANCING"};
    // Neighbouring numbers give ids that differ in case alone: 2 gives u1 and 3 gives U1. Lookups
    // must tell the two apart, while the ordering rule sees a tie.
    auto idFor = [](int n) { return (n % 2 ? QStringLiteral("U") : QStringLiteral("u")) + QString::number(n / 2); };
    // Voice ids: "" (not joined) and a few that several users may hold at once.
    auto voiceFor = [](int n) { return n == 0 ? QString() : QStringLiteral("v%1").arg(n); };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::mt19937 rng(row.seed);
        std::vector<int> bag;
        for (const auto& [op, w] : row.weights)
            for (int i = 0; i < w; ++i) bag.push_back(op);
        // Takes the remainder by hand, because the results of the standard distributions differ
        // between libraries; this way a seed gives the same steps everywhere. It needs n above
        // zero.
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };

        UserList list;
        ReferenceList ref;
        std::vector<QString> added, removed;
        list.userAddedSignal().add([&](const UserPtr& u) { added.push_back(u->userID()); });
        list.userRemovedSignal().add([&](const QString& id) { removed.push_back(id); });
        // Draws from the reference, so a wrong order in the list under test cannot steer the steps
        // that follow. Both hold the same User objects, so a change to one record shows in both.
        // The empty check must come first, since pick(0) would divide by zero.
        auto anyListed = [&]() -> UserPtr {
            return ref.users.empty() ? nullptr : ref.users[std::size_t(pick(int(ref.users.size())))];
        };

        for (int step = 0; step < row.steps; ++step) {
            const Op op = Op(bag[std::size_t(pick(int(bag.size())))]);
            added.clear();
            removed.clear();
            switch (op) {
            case Add: {
                auto u = std::make_shared<User>();
                // With 80 possible ids, additions soon meet listed ones, so refusals are tested
                // along with successes.
                u->setUserID(idFor(pick(80)));
                u->setName(names[pick(int(names.size()))]);
                if (pick(5) == 0) u->setRole(User::MODERATOR);
                u->setStatus(statuses[pick(int(statuses.size()))]);
                u->setPhoneUser(pick(4) == 0);
                u->setVoiceUserId(voiceFor(pick(12)));
                const bool expected = ref.add(u);
                list.addUser(u);
                // An accepted user is announced once, a refused one not at all.
                EXPECT_EQ(added, expected ? std::vector<QString>{u->userID()} : std::vector<QString>{});
                break;
            }
            case Remove: {
                const QString id = idFor(pick(80));
                const bool expected = ref.remove(id);
                list.removeUser(id);
                EXPECT_EQ(removed, expected ? std::vector<QString>{id} : std::vector<QString>{});
                break;
            }
            case StatusChange:
                // Goes by id, so with a shared id the change lands on whichever record the list
                // finds; the reference sees it through the same object.
                if (auto u = anyListed()) list.statusChange(u->userID(), statuses[pick(int(statuses.size()))]);
                break;
            case RoleChange:
                if (auto u = anyListed()) list.roleChange(u->userID(), pick(2) ? User::MODERATOR : User::VIEWER);
                break;
            case SetStatusOnRecord:
                // Written straight to the record, past the list, which must still take it into
                // account at the next addition or removal.
                if (auto u = anyListed()) u->setStatus(pick(2) ? User::NO_STATUS : User::RAISE_HAND);
                break;
            case Rename:
                if (auto u = anyListed()) u->setName(names[pick(int(names.size()))]);
                break;
            case PhoneFlag:
                if (auto u = anyListed()) u->setPhoneUser(!u->phoneUser());
                break;
            case NewId:
                // Draws from 100 numbers while additions and removals use 80, so ids from 80 up
                // enter through this step alone, and lower ones may already belong to another
                // user.
                if (auto u = anyListed()) u->setUserID(idFor(pick(100)));
                break;
            case VoiceId:
                if (auto u = anyListed()) {
                    // Half the changes go through the list and half straight to the record; the
                    // lookup by voice id has to follow both.
                    if (pick(2))
                        list.userJoinAudio(u->userID(), voiceFor(pick(12)), false, false);
                    else
                        u->setVoiceUserId(voiceFor(pick(12)));
                }
                break;
            case Talking: {
                const QString voice = voiceFor(pick(12));
                const UserPtr expected = ref.getByVoice(voice);
                // Read before the call, because the record is shared and its flag changes with it.
                // With no user found, the call is still made and must do no harm.
                const bool was = expected && expected->talking();
                list.userTalkingChange(voice, !was);
                if (expected) {
                    EXPECT_EQ(expected->talking(), !was);
                }
                break;
            }
            case Clear:
                ref.users.clear();
                list.removeAllUsers();
                break;
            }
            // Compares pointers, so the same records must stand in the same order. It stops at the
            // first difference, as each later step builds on this order.
            ASSERT_EQ(list.users(), ref.users) << "after step " << step << " (operation " << int(op) << ")";
            // Covers each id the steps can produce, unused ones included, so a stale entry in a
            // lookup shows at once.
            for (int n = 0; n < 100; ++n)
                ASSERT_EQ(list.getUser(idFor(n)), ref.get(idFor(n))) << idFor(n).toStdString();
            // Number 0 stands for the empty voice id, which is looked up like the others.
            for (int n = 0; n < 12; ++n)
                ASSERT_EQ(list.getUserByVoiceUserId(voiceFor(n)), ref.getByVoice(voiceFor(n)))
                    << voiceFor(n).toStdString();
        }
    }
}

// A record that leaves a list, or outlives it, no longer moves in it.
TEST(UserListOrder, RecordsOutsideTheListDoNotDisturbIt) {
    auto keep = std::make_shared<User>();
    keep->setUserID("k");
    keep->setName("Kim");
    {
        // The list ends while the test still holds the record. If it left a listener behind, the
        // renaming below would call into a destroyed list.
        UserList gone;
        gone.addUser(keep);
    }
    keep->setName("Abe");  // the list that held it has ended

    UserList list;
    auto amy = std::make_shared<User>();
    amy->setUserID("a");
    amy->setName("Amy");
    auto bob = std::make_shared<User>();
    bob->setUserID("b");
    bob->setName("Bob");
    list.addUser(amy);
    list.addUser(bob);
    list.addUser(keep);
    // Abe, Amy, Bob: the record is placed by its present name, not by the one it had in the
    // earlier list.
    EXPECT_EQ(list.users(), (std::vector<UserPtr>{keep, amy, bob}));

    list.removeUser("a");
    amy->setName("Aaron");
    amy->setUserID("b");  // the id of a listed user, on a record that is no longer listed
    // The removed record now carries the same id as bob, but the lookup must not pick it up.
    EXPECT_EQ(list.getUser("b"), bob);
    list.removeUser("k");
    EXPECT_EQ(list.users(), (std::vector<UserPtr>{bob}));
    list.removeAllUsers();
    bob->setName("Abel");
    // The record still has the id b, which is free because the list was emptied; if bob still
    // counted, the addition would be refused.
    list.addUser(amy);
    EXPECT_EQ(list.users(), (std::vector<UserPtr>{amy}));
    EXPECT_EQ(list.getUser("b"), amy);
}
