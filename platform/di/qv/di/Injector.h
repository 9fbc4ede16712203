#pragma once
// Type map and injector: interfaces mapped to classes, shared or new for every injection.
//
// A class takes collaborators in an optional `void inject(qv::di::Injector&)`, which only stores
// what it asks for (the context also calls it in a dry run at start-up to learn what the class
// needs, with every answer empty), and finishes in an optional `void init()` once its fields are
// filled.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "qv/di/Errors.h"

namespace qv::di {

class Injector;

namespace detail {
template <class C>
void fill(C& c, Injector& in) {
    if constexpr (requires { c.inject(in); }) c.inject(in);
}
template <class C>
void postConstruct(C& c) {
    if constexpr (requires { c.init(); }) c.init();
}
}  // namespace detail

enum class Scope { Shared, PerInjection };

class Injector {
public:
    struct Mapping {
        std::type_index iface;
        std::string ifaceName;
        std::string className;
        Scope scope;
        // Builds a complete instance (constructed, injected, initialised) as a pointer to the
        // interface, erased to void.
        std::function<std::shared_ptr<void>(Injector&)> make;
        // Constructs an instance and runs only its inject() (used by the dry run).
        std::function<void(Injector&)> probe;
        // Called on every shared instance right after it is made.
        std::vector<std::function<void(const std::shared_ptr<void>&)>> onCreated;
    };

    template <class I, class C = I>
    void mapShared() {
        map<I, C>(Scope::Shared);
    }
    template <class I, class C = I>
    void mapPerInjection() {
        map<I, C>(Scope::PerInjection);
    }
    template <class I>
    bool isMapped() const {
        return mappings_.count(std::type_index(typeid(I))) != 0;
    }

    // The collaborator mapped to I. Throws ContextError when nothing maps it or when it needs
    // itself, directly or through others.
    template <class I>
    std::shared_ptr<I> get() {
        return std::static_pointer_cast<I>(getErased(std::type_index(typeid(I)), demangle(typeid(I).name())));
    }

    // Makes an unmapped class the way mapped ones are made (used for commands and mediators).
    template <class C>
    std::shared_ptr<C> build() {
        auto c = std::make_shared<C>();
        detail::fill(*c, *this);
        detail::postConstruct(*c);
        return c;
    }

    // Dry run: while probing, get() records what was asked and answers empty.
    struct ProbeRecord {
        std::vector<std::pair<std::type_index, std::string>> asked;
    };
    bool probing() const { return probe_ != nullptr; }
    void beginProbe(ProbeRecord* r) { probe_ = r; }
    void endProbe() { probe_ = nullptr; }

    const std::map<std::type_index, Mapping>& mappings() const { return mappings_; }
    Mapping* mapping(std::type_index t) {
        auto it = mappings_.find(t);
        return it == mappings_.end() ? nullptr : &it->second;
    }
    void whenCreated(std::type_index t, std::function<void(const std::shared_ptr<void>&)> f);

    // Shared instances made so far, in the order they were made (they live as long as this).
    std::size_t sharedCount() const { return sharedOrder_.size(); }

private:
    template <class I, class C>
    void map(Scope scope) {
        const std::type_index key(typeid(I));
        Mapping m{key,
                  demangle(typeid(I).name()),
                  demangle(typeid(C).name()),
                  scope,
                  [](Injector& in) -> std::shared_ptr<void> {
                      auto c = std::make_shared<C>();
                      detail::fill(*c, in);
                      detail::postConstruct(*c);
                      std::shared_ptr<I> asI = c;
                      return std::static_pointer_cast<void>(asI);
                  },
                  [](Injector& in) {
                      C c;
                      detail::fill(c, in);
                  },
                  {}};
        auto it = mappings_.find(key);
        if (it != mappings_.end()) {
            // A later mapping replaces an earlier one, but keeps the creation hooks.
            m.onCreated = std::move(it->second.onCreated);
            it->second = std::move(m);
        } else {
            mappings_.emplace(key, std::move(m));
        }
    }

    std::shared_ptr<void> getErased(std::type_index t, const std::string& name);

    std::map<std::type_index, Mapping> mappings_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::vector<std::shared_ptr<void>> sharedOrder_;
    std::vector<std::type_index> making_;
    ProbeRecord* probe_ = nullptr;
};

}  // namespace qv::di
