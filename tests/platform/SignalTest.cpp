/*
 * Checks which listeners a Signal calls, in what order, and what happens when a handler adds,
 * removes or dispatches while a dispatch is running. Handlers write to a vector or raise a
 * counter, and the tests compare that record with the exact result expected. Each test has its own
 * signal, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv/signals/Signal.h"

using qv::Signal;

namespace {

// The two handlers leave different marks, so an entry tells both the object and the method that
// ran. The log is only pointed to and must outlive the recorder.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void onInt(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void other(int v) { log->push_back(name + "/other:" + std::to_string(v)); }
};

}  // namespace

TEST(Signal, DispatchesInSubscriptionOrderAndDedupesListeners) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Signal<int> s;
    s.add(&b, &Recorder::onInt);
    s.add(&a, &Recorder::onInt);
    s.add(&b, &Recorder::onInt);  // same object and handler: nothing added
    s.add(&b, &Recorder::other);  // same object, other handler: a listener of its own
    EXPECT_EQ(s.numListeners(), 3u);
    s.dispatch(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7", "b/other:7"}));
}

TEST(Signal, RemovalDuringDispatchTable) {
    // Each row: who removes whom while the dispatch runs, and who is then called.
    struct Row {
        const char* name;
        int remover;  // index of the listener that removes
        int removed;  // index it removes
        std::vector<int> calledFirst;
        std::vector<int> calledSecond;
    };
    // Listener 0 removing 2 takes effect at once, as 2 has not been reached yet. Listener 2
    // removing 0 comes too late for the first dispatch, where 0 has already run, and shows only in
    // the second.
    const std::vector<Row> rows = {
        {"self", 1, 1, {0, 1, 2}, {0, 2}},
        {"later one", 0, 2, {0, 1}, {0, 1}},
        {"earlier one", 2, 0, {0, 1, 2}, {1, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Signal<int> s;
        std::vector<int> called;
        // Sized up front and captured by reference, because listener 0 may have to remove listener
        // 2, whose id does not exist yet when listener 0 is added.
        std::vector<qv::ListenerId> ids(3);
        for (int i = 0; i < 3; ++i) {
            ids[i] = s.add([&, i](int) {
                called.push_back(i);
                if (i == row.remover) s.remove(ids[row.removed]);
            });
        }
        s.dispatch(1);
        EXPECT_EQ(called, row.calledFirst);
        called.clear();
        s.dispatch(2);
        EXPECT_EQ(called, row.calledSecond);
    }
}

TEST(Signal, ListenerAddedDuringDispatchWaitsForTheNext) {
    Signal<> s;
    int late = 0;
    s.add([&] { s.add([&] { ++late; }); });
    s.dispatch();
    EXPECT_EQ(late, 0);
    // Adds another inner listener, which waits in its turn; only the one from the first dispatch
    // runs, so late is 1 and not 2.
    s.dispatch();
    EXPECT_EQ(late, 1);
}

TEST(Signal, NestedDispatchRunsDepthFirst) {
    Signal<int> s;
    std::vector<std::string> log;
    s.add([&](int v) {
        log.push_back("first " + std::to_string(v));
        // The test for 1 ends the recursion: the inner dispatch carries 2. It reaches both
        // listeners before the outer one goes on to the second.
        if (v == 1) s.dispatch(2);
    });
    s.add([&](int v) { log.push_back("second " + std::to_string(v)); });
    s.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 2", "second 2", "second 1"}));
}

TEST(Signal, RemoveAllDuringDispatchStopsTheRest) {
    Signal<> s;
    int calls = 0;
    s.add([&] {
        ++calls;
        s.removeAll();
    });
    s.add([&] { ++calls; });
    s.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.numListeners(), 0u);
    s.dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, OnceListenerRunsOnceEvenWhenDispatchNests) {
    Signal<> s;
    int calls = 0;
    s.addOnce([&] {
        ++calls;
        // The listener must already be off the list when its handler runs, or this inner dispatch
        // would call it again without end.
        s.dispatch();
    });
    s.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, SharedListenerLivesWhileSubscribed) {
    struct Holder {
        int* destroyed;
        void handle() {}
        ~Holder() { ++*destroyed; }
    };
    int destroyed = 0;
    Signal<> s;
    {
        auto h = std::make_shared<Holder>();
        h->destroyed = &destroyed;
        // When the block ends, the signal's reference is the only one left, so Holder lives until
        // removeAll.
        s.add(h, &Holder::handle);
    }
    EXPECT_EQ(destroyed, 0);
    s.removeAll();
    EXPECT_EQ(destroyed, 1);
}

TEST(Signal, RemovingAListenerThatIsNotThereDoesNothing) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Signal<int> s;
    s.remove(&a, &Recorder::onInt);
    s.remove(qv::ListenerId{42});
    s.add(&a, &Recorder::onInt);
    EXPECT_TRUE(s.has(&a, &Recorder::onInt));
    s.remove(&a, &Recorder::onInt);
    EXPECT_FALSE(s.has(&a, &Recorder::onInt));
    s.dispatch(1);
    EXPECT_TRUE(log.empty());
}
