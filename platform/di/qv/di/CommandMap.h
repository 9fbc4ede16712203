#pragma once
// Signal-to-command map. A mapped signal is a shared instance; each dispatch makes a new
// command, injects it and runs execute(payload...) before the dispatch returns. A command that
// subscribes its own handlers through self() lives as long as one of them stays subscribed.
// A signal may outlive its map (a link object kept by someone past its context's end still holds
// its signals): once the map is gone, a dispatch of its signals runs no command.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "qv/di/Injector.h"

namespace qv::di {

template <class Derived>
class Command : public std::enable_shared_from_this<Derived> {
public:
    virtual ~Command() = default;

protected:
    std::shared_ptr<Derived> self() { return this->shared_from_this(); }
};

class CommandMap {
public:
    explicit CommandMap(Injector& in) : in_(in), live_(std::make_shared<Injector*>(&in)) {}
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    template <class S, class C>
    void map() {
        const auto pair = std::make_pair(std::type_index(typeid(S)), std::type_index(typeid(C)));
        if (!pairs_.insert(pair).second) return;  // mapping a pair again leaves one mapping
        if (!in_.isMapped<S>()) in_.mapShared<S>();
        probes_.push_back({demangle(typeid(C).name()), [](Injector& in) {
                               C c;
                               detail::fill(c, in);
                           }});
        std::weak_ptr<Injector*> live = live_;
        auto bindTo = [live](const std::shared_ptr<void>& erased) {
            auto sig = std::static_pointer_cast<S>(erased);
            S* raw = sig.get();
            raw->add(makeHandler<S, C>(live, static_cast<typename S::Handler*>(nullptr)));
        };
        in_.whenCreated(std::type_index(typeid(S)), bindTo);
    }

    std::size_t mappedPairs() const { return pairs_.size(); }
    // Every mapping as (signal class, command class), ordered by signal, then command.
    std::vector<std::pair<std::string, std::string>> mappings() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [signal, command] : pairs_)
            out.emplace_back(demangle(signal.name()), demangle(command.name()));
        std::sort(out.begin(), out.end());
        return out;
    }

    struct Probe {
        std::string className;
        std::function<void(Injector&)> run;
    };
    const std::vector<Probe>& probes() const { return probes_; }

private:
    template <class S, class C, class... Args>
    static auto makeHandler(std::weak_ptr<Injector*> live, std::function<void(const Args&...)>*) {
        return std::function<void(const Args&...)>([live](const Args&... args) {
            const auto in = live.lock();
            if (!in) return;
            auto cmd = std::make_shared<C>();
            detail::fill(*cmd, **in);
            cmd->execute(args...);
        });
    }

    Injector& in_;
    // Expires with the map; the handlers it binds hold it weakly.
    std::shared_ptr<Injector*> live_;
    std::set<std::pair<std::type_index, std::type_index>> pairs_;
    std::vector<Probe> probes_;
};

}  // namespace qv::di
