// The participant list of a large meeting: users added one by one as the server announces them,
// and talking changes while it runs, in milliseconds. Each figure is printed beside a reference
// measured in the same iteration (reference_ms) and their ratio:
//   - adding: one stable sort of the same users by the ordering rule, with every key computed
//     beforehand, the least work that puts them in order at all;
//   - talking: the same changes made on the records directly, without the list finding them.
// Times are the thread's CPU time. Target: 5,000 users added in under 50 ms.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/UserList.h"

namespace {

// The thread's own CPU time, so that other work on a busy machine does not count.
struct Clock {
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
    }
};

double msSince(double t0) { return Clock::now() - t0; }

// Users as a meeting server names them, in the order they arrive: a few moderators, some phone
// users, some raised hands, names in mixed case.
std::vector<UserPtr> makeUsers(int n, unsigned seed) {
    std::mt19937 rng(seed);
    static const char* first[] = {"Ana", "bruno", "Carla", "davi", "Elisa", "fábio", "Gabi", "heitor", "Iara", "joão"};
    std::vector<UserPtr> users;
    users.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        auto u = std::make_shared<User>();
        u->setUserID(QStringLiteral("w_%1").arg(rng() % 100000000u, 8, 10, QLatin1Char('0')));
        u->setName(QStringLiteral("%1 %2").arg(QString::fromUtf8(first[rng() % 10])).arg(rng() % 100000u));
        if (rng() % 50 == 0) u->setRole(User::MODERATOR);
        if (rng() % 10 == 0) u->setPhoneUser(true);
        if (rng() % 20 == 0) u->setStatus(User::RAISE_HAND);
        u->setVoiceUserId(QString::number(i + 1));
        users.push_back(std::move(u));
    }
    return users;
}

void report(benchmark::State& state, double listMs, double refMs) {
    state.counters["reference_ms"] = refMs / double(state.iterations());
    state.counters["ratio"] = refMs > 0 ? listMs / refMs : 0;
}

}  // namespace

static void BM_AddUsersOneByOne(benchmark::State& state) {
    const int n = int(state.range(0));
    double listMs = 0, refMs = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        const auto users = makeUsers(n, seed++);
        auto t0 = Clock::now();
        {
            UserList list;
            for (const auto& u : users) list.addUser(u);
            const double ms = msSince(t0);
            if (list.users().size() > users.size() || list.users().empty()) state.SkipWithError("lost users");
            benchmark::DoNotOptimize(list.users().data());
            listMs += ms;
            state.SetIterationTime(ms / 1000);
        }

        t0 = Clock::now();
        struct Keyed {
            int group;
            QString name, id;
            const User* user;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(users.size());
        for (const auto& u : users)
            keyed.push_back({u->isModerator()                  ? 0
                             : u->status() == User::RAISE_HAND ? 1
                             : u->phoneUser()                  ? 2
                                                               : 3,
                             u->name().toLower(), u->userID().toLower(), u.get()});
        const double keyMs = msSince(t0);
        t0 = Clock::now();
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.group != b.group) return a.group < b.group;
            if (const int c = a.name.compare(b.name)) return c < 0;
            return a.id.compare(b.id) > 0;
        });
        benchmark::DoNotOptimize(keyed.data());
        refMs += keyMs + msSince(t0);
    }
    report(state, listMs, refMs);
}

static void BM_TalkingChanges(benchmark::State& state) {
    const int n = int(state.range(0));
    constexpr int kChanges = 1000;
    const auto users = makeUsers(n, 7);
    UserList list;
    for (const auto& u : users) list.addUser(u);
    for (const auto& u : users) list.userJoinAudio(u->userID(), u->voiceUserId(), false, false);
    int heard = 0;
    list.userChangeSignal().add([&](const UserPtr&, const int&) { ++heard; });

    std::mt19937 rng(3);
    std::vector<std::pair<QString, bool>> changes;
    for (int i = 0; i < kChanges; ++i) changes.emplace_back(QString::number(1 + rng() % unsigned(n)), i % 2 == 0);
    std::vector<std::pair<User*, bool>> direct;
    for (const auto& [voice, talking] : changes)
        direct.emplace_back(users[std::size_t(voice.toInt() - 1)].get(), talking);

    double listMs = 0, refMs = 0;
    for (auto _ : state) {
        heard = 0;
        auto t0 = Clock::now();
        for (const auto& [voice, talking] : changes) list.userTalkingChange(voice, talking);
        const double ms = msSince(t0);
        if (heard != kChanges) state.SkipWithError("lost talking changes");
        listMs += ms;
        state.SetIterationTime(ms / 1000);

        t0 = Clock::now();
        for (const auto& [user, talking] : direct) user->setTalking(talking);
        refMs += msSince(t0);
    }
    report(state, listMs, refMs);
}

BENCHMARK(BM_AddUsersOneByOne)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TalkingChanges)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
