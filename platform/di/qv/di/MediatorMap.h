#pragma once
// View-to-mediator map: one mediator per view instance that appears under the root, made when
// the view appears and destroyed when it goes. Views are QObjects; a mapping matches every view
// whose class implements the mapped interface.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qv/di/EventBus.h"
#include "qv/di/Injector.h"

namespace qv::di {

class MediatorBase {
public:
    virtual ~MediatorBase() = default;
    virtual void initialize() {}
    virtual void destroy() {}

    QObject* viewObject() const { return viewObject_; }
    // The view as its own class (or any other class it derives from); null if it is not one.
    template <class T>
    T* viewAs() const {
        return dynamic_cast<T*>(viewObject_);
    }

protected:
    std::shared_ptr<EventBus> eventBus;

private:
    friend class MediatorMap;
    QObject* viewObject_ = nullptr;
};

template <class IV>
class Mediator : public MediatorBase {
protected:
    IV* view = nullptr;

private:
    friend class MediatorMap;
    void setView(IV* v) { view = v; }
};

class MediatorMap {
public:
    explicit MediatorMap(Injector& in) : in_(in) {}

    template <class IV, class M>
    void map() {
        Entry e;
        e.ifaceName = demangle(typeid(IV).name());
        e.mediatorName = demangle(typeid(M).name());
        e.matches = [](QObject* o) { return dynamic_cast<IV*>(o) != nullptr; };
        e.make = [](QObject* o, Injector& in) -> std::shared_ptr<MediatorBase> {
            auto m = std::make_shared<M>();
            static_cast<Mediator<IV>&>(*m).setView(dynamic_cast<IV*>(o));
            MediatorBase& base = *m;
            base.viewObject_ = o;
            base.eventBus = in.get<EventBus>();
            detail::fill(*m, in);
            return m;
        };
        e.probe = [](Injector& in) {
            M m;
            detail::fill(m, in);
        };
        entries_.push_back(std::move(e));
    }

    // Mediators are made only once the context has started.
    void setActive(bool a) { active_ = a; }
    bool active() const { return active_; }

    void viewAdded(QObject* view);
    void viewRemoved(QObject* view);
    bool hasMediator(QObject* view) const { return live_.count(view) != 0; }
    std::size_t liveCount() const;

    // Called after each mediator is made, with its class name (diagnostics and tests).
    std::function<void(const std::string&)> onMediatorCreated;

    struct Entry {
        std::string ifaceName;
        std::string mediatorName;
        std::function<bool(QObject*)> matches;
        std::function<std::shared_ptr<MediatorBase>(QObject*, Injector&)> make;
        std::function<void(Injector&)> probe;
    };
    const std::vector<Entry>& entries() const { return entries_; }

private:
    Injector& in_;
    std::vector<Entry> entries_;
    std::map<QObject*, std::vector<std::shared_ptr<MediatorBase>>> live_;
    bool active_ = false;
};

}  // namespace qv::di
