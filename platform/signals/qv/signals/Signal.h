#pragma once
// Typed signals: synchronous dispatch in subscription order, one subscription per listener
// identity, safe removal (of itself or of others) during a dispatch, depth-first nesting.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

// Identity of a listener: the object it belongs to and which of its handlers it is. Two
// subscriptions with equal identity are one subscription.
struct ListenerKey {
    const void* owner = nullptr;
    std::vector<unsigned char> member;  // bytes of the member-function pointer, or a token

    bool operator==(const ListenerKey&) const = default;

    template <class M>
    static ListenerKey of(const void* owner, M fn) {
        ListenerKey k;
        k.owner = owner;
        k.member.resize(sizeof(M));
        std::memcpy(k.member.data(), &fn, sizeof(M));
        return k;
    }
    static ListenerKey token(std::uint64_t id) {
        ListenerKey k;
        k.member.resize(sizeof(id));
        std::memcpy(k.member.data(), &id, sizeof(id));
        return k;
    }
};

// Handle of an anonymous subscription (a lambda); pass it back to remove().
using ListenerId = std::uint64_t;

class SignalBase {
public:
    virtual ~SignalBase() = default;
    virtual std::size_t numListeners() const = 0;
    virtual void removeAll() = 0;
};

template <class... Args>
class Signal : public SignalBase {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // A member function of a plain object. The signal does not own the object: remove the
    // listener before the object dies.
    template <class T, class R, class... P>
    void add(T* obj, R (T::*fn)(P...)) {
        addRecord(ListenerKey::of(obj, fn), bind(obj, fn), nullptr, false);
    }
    // Same, but the subscription keeps the object alive until it is removed.
    template <class T, class R, class... P>
    void add(const std::shared_ptr<T>& obj, R (T::*fn)(P...)) {
        addRecord(ListenerKey::of(obj.get(), fn), bind(obj.get(), fn), obj, false);
    }
    // Runs at most once: it is removed before it is called.
    template <class T, class R, class... P>
    void addOnce(T* obj, R (T::*fn)(P...)) {
        addRecord(ListenerKey::of(obj, fn), bind(obj, fn), nullptr, true);
    }
    template <class T, class R, class... P>
    void addOnce(const std::shared_ptr<T>& obj, R (T::*fn)(P...)) {
        addRecord(ListenerKey::of(obj.get(), fn), bind(obj.get(), fn), obj, true);
    }
    // An anonymous listener; every call adds a new subscription.
    ListenerId add(Handler h) {
        const ListenerId id = ++nextId_;
        addRecord(ListenerKey::token(id), std::move(h), nullptr, false);
        return id;
    }
    ListenerId addOnce(Handler h) {
        const ListenerId id = ++nextId_;
        addRecord(ListenerKey::token(id), std::move(h), nullptr, true);
        return id;
    }

    template <class T, class R, class... P>
    void remove(T* obj, R (T::*fn)(P...)) {
        removeKey(ListenerKey::of(obj, fn));
    }
    template <class T, class R, class... P>
    void remove(const std::shared_ptr<T>& obj, R (T::*fn)(P...)) {
        removeKey(ListenerKey::of(obj.get(), fn));
    }
    void remove(ListenerId id) { removeKey(ListenerKey::token(id)); }

    template <class T, class R, class... P>
    bool has(T* obj, R (T::*fn)(P...)) const {
        return find(ListenerKey::of(obj, fn)) != nullptr;
    }

    void removeAll() override {
        for (auto& r : records_) r->removed = true;
        records_.clear();
    }

    std::size_t numListeners() const override { return records_.size(); }

    // Calls every listener subscribed when the dispatch starts, in subscription order. A
    // listener removed meanwhile is skipped; one added meanwhile waits for the next dispatch.
    void dispatch(const Args&... args) {
        const auto snapshot = records_;
        for (const auto& r : snapshot) {
            if (r->removed) continue;
            if (r->once) removeKey(r->key);
            r->handler(args...);
        }
    }

private:
    struct Record {
        ListenerKey key;
        Handler handler;
        std::shared_ptr<void> keepAlive;
        bool once = false;
        bool removed = false;
    };

    template <class T, class R, class... P>
    static Handler bind(T* obj, R (T::*fn)(P...)) {
        static_assert(sizeof...(P) == sizeof...(Args), "listener takes a different number of values");
        return [obj, fn](const Args&... a) { (obj->*fn)(a...); };
    }

    void addRecord(ListenerKey key, Handler h, std::shared_ptr<void> keep, bool once) {
        if (find(key)) return;
        auto r = std::make_shared<Record>();
        r->key = std::move(key);
        r->handler = std::move(h);
        r->keepAlive = std::move(keep);
        r->once = once;
        records_.push_back(std::move(r));
    }

    void removeKey(const ListenerKey& key) {
        for (auto it = records_.begin(); it != records_.end(); ++it) {
            if ((*it)->key == key) {
                (*it)->removed = true;
                records_.erase(it);
                return;
            }
        }
    }

    const Record* find(const ListenerKey& key) const {
        for (const auto& r : records_)
            if (r->key == key) return r.get();
        return nullptr;
    }

    std::vector<std::shared_ptr<Record>> records_;
    ListenerId nextId_ = 0;
};

}  // namespace qv
