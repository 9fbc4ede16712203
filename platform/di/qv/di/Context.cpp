/*
 * Makes objects on request, attaches mediators to views and starts the context that ties these
 * together. Injector::getErased() creates instances recursively as their inject() asks for others.
 * Context::start() runs the configurations, then dry-runs each mapping, command and mediator to
 * prove that what they ask for is mapped and free of cycles, and only then activates the mediator
 * map, which ignores views until it is active.
 */
#include "qv/di/Context.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace qv::di {

std::string demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    // Drop namespaces: class names are what people read in messages.
    const auto lt = name.find('<');
    // The search stops at the first template bracket, so qualifiers inside the arguments survive:
    // ns::Box<ns::Item> becomes Box<ns::Item>.
    const auto cut = name.rfind("::", lt == std::string::npos ? std::string::npos : lt);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// ---- Injector ------------------------------------------------------------------------------

void Injector::whenCreated(std::type_index t, std::function<void(const std::shared_ptr<void>&)> f) {
    auto it = mappings_.find(t);
    if (it == mappings_.end()) throw ContextError("whenCreated on an unmapped type");
    auto s = shared_.find(t);
    // An instance made earlier would otherwise miss the hook, so it is called at once.
    if (s != shared_.end()) f(s->second);
    it->second.onCreated.push_back(std::move(f));
}

std::shared_ptr<void> Injector::getErased(std::type_index t, const std::string& name) {
    // In a dry run nothing is looked up or made; the request is only recorded, and validate()
    // judges it later.
    if (probe_) {
        probe_->asked.emplace_back(t, name);
        return nullptr;
    }
    auto it = mappings_.find(t);
    if (it == mappings_.end()) throw ContextError("nothing is mapped to " + name);
    Mapping& m = it->second;
    if (m.scope == Scope::Shared) {
        auto s = shared_.find(t);
        if (s != shared_.end()) return s->second;
    }
    // making_ is the stack of types under construction. Meeting a type again means its own
    // inject() or init() led back to it, which would recurse without end.
    if (std::find(making_.begin(), making_.end(), t) != making_.end())
        throw ContextError(m.className + " needs itself to be made");
    making_.push_back(t);
    std::shared_ptr<void> made;
    try {
        made = m.make(*this);
    } catch (...) {
        // Left on the stack, the type would be reported as needing itself on the next request.
        making_.pop_back();
        throw;
    }
    making_.pop_back();
    if (m.scope == Scope::Shared) {
        // Stored before the hooks run, so a hook that asks for this type gets this instance and
        // not a second one.
        shared_[t] = made;
        sharedOrder_.push_back(made);
        // The mapping may have been replaced meanwhile; look it up again.
        for (auto& f : mappings_.at(t).onCreated) f(made);
    }
    return made;
}

// ---- MediatorMap ---------------------------------------------------------------------------

void MediatorMap::viewAdded(QObject* view) {
    if (!active_ || !view || live_.count(view)) return;
    std::vector<std::shared_ptr<MediatorBase>> made;
    for (const auto& e : entries_) {
        if (!e.matches(view)) continue;
        made.push_back(e.make(view, in_));
    }
    if (made.empty()) return;
    // A copy, so made keeps the mediators alive through the loop below even if one of them has the
    // view removed.
    live_[view] = made;
    // Start only after the view is registered, so that a mediator that removes its own view
    // from initialize() finds it.
    for (auto& m : made) {
        if (onMediatorCreated) onMediatorCreated(demangle(typeid(*m).name()));
        m->initialize();
        if (!live_.count(view)) break;  // removed while starting
    }
}

void MediatorMap::viewRemoved(QObject* view) {
    auto it = live_.find(view);
    if (it == live_.end()) return;
    auto mediators = std::move(it->second);
    // The entry goes before destroy() runs, so a nested removal of the same view finds nothing.
    // Mediators end in the reverse of the order they were made.
    live_.erase(it);
    for (auto m = mediators.rbegin(); m != mediators.rend(); ++m) (*m)->destroy();
}

std::size_t MediatorMap::liveCount() const {
    std::size_t n = 0;
    for (const auto& [v, ms] : live_) n += ms.size();
    return n;
}

// ---- Context -------------------------------------------------------------------------------

Context::Context() : commands_(injector_), mediators_(injector_) {
    injector_.mapShared<EventBus>();
    mediators_.onMediatorCreated = [this](const std::string& n) { history_.push_back("mediator " + n); };
}

// Runs before the members are destroyed, while the injector the mediator map refers to still
// exists.
Context::~Context() { mediators_.setActive(false); }

std::vector<std::string> Context::installedNames() const {
    std::vector<std::string> out;
    for (const auto& c : configs_) out.push_back(c.name);
    return out;
}

void Context::start() {
    if (started_) return;
    for (auto& c : configs_) {
        c.run(*this);
        history_.push_back("config " + c.name);
    }
    // If a configuration or this check throws, started_ stays false and mediators are not
    // activated.
    validate();
    started_ = true;
    mediators_.setActive(true);
}

void Context::validate() {
    auto askedBy = [this](const std::function<void(Injector&)>& probe) {
        Injector::ProbeRecord rec;
        injector_.beginProbe(&rec);
        try {
            probe(injector_);
        } catch (...) {
            // Probing has to end on a throw too, or every later get() would answer empty.
            injector_.endProbe();
            throw;
        }
        injector_.endProbe();
        return rec.asked;
    };
    auto requireMapped = [this](const std::string& who,
                                const std::vector<std::pair<std::type_index, std::string>>& asked) {
        for (const auto& [t, name] : asked)
            if (!injector_.mapping(t)) throw ContextError(who + " needs " + name + ", which nothing maps");
    };

    std::map<std::type_index, std::vector<std::type_index>> edges;
    for (const auto& [t, m] : injector_.mappings()) {
        auto asked = askedBy(m.probe);
        requireMapped(m.className, asked);
        // Only mappings become edges; nothing can depend on a command or mediator through this
        // graph, so those are just checked for unmapped needs.
        for (const auto& a : asked) edges[t].push_back(a.first);
    }
    for (const auto& p : commands_.probes()) requireMapped(p.className, askedBy(p.run));
    for (const auto& e : mediators_.entries()) requireMapped(e.mediatorName, askedBy(e.probe));

    // Depth-first search for a cycle among the type mappings.
    std::map<std::type_index, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::type_index> path;
    // Reaching a type that is still on the path closes a cycle. If A needs B and B needs A,
    // visiting A then B finds A in state 1 and reports "dependency cycle: A -> B -> A". The class
    // lookups cannot be null, since unmapped needs have already thrown above.
    std::function<void(std::type_index)> visit = [&](std::type_index t) {
        state[t] = 1;
        path.push_back(t);
        for (const auto& n : edges[t]) {
            if (state[n] == 1) {
                std::string msg = "dependency cycle:";
                auto from = std::find(path.begin(), path.end(), n);
                for (auto it = from; it != path.end(); ++it) msg += " " + injector_.mapping(*it)->className + " ->";
                msg += " " + injector_.mapping(n)->className;
                throw ContextError(msg);
            }
            if (state[n] == 0) visit(n);
        }
        path.pop_back();
        state[t] = 2;
    };
    for (const auto& [t, m] : injector_.mappings())
        if (state[t] == 0) visit(t);
}

}  // namespace qv::di
