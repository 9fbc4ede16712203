#pragma once
// The join in progress. Each join's handlers and links belong to that join: when it fails, or
// when a new one starts, the earlier one is ended, so that a stale handler never pops, pushes or
// connects on a later join.
//
// The context owns the one instance: when the context ends, so does the join in progress. A
// join's command holds it weakly, since the command may live on through its own subscriptions
// (on the join's links and on the session), and must not keep its join from ending.

#include <functional>
#include <utility>

class ActiveJoin {
public:
    ActiveJoin() = default;
    ActiveJoin(const ActiveJoin&) = delete;
    ActiveJoin& operator=(const ActiveJoin&) = delete;
    ~ActiveJoin() { finish(); }

    // Ends the join before it (if any) and makes `end` the way to end this one.
    void begin(std::function<void()> end) {
        finish();
        end_ = std::move(end);
    }
    // Ends the join in progress: its handlers are unsubscribed and its links closed.
    void finish() {
        auto end = std::move(end_);
        end_ = nullptr;
        if (end) end();
    }
    bool active() const { return static_cast<bool>(end_); }

private:
    std::function<void()> end_;
};
