#pragma once
// The dependency-injection context: configuration classes installed once each, in order; their
// configure() runs when the context starts, then every mapping is checked so that a missing
// collaborator or a cycle stops the program at start-up rather than later.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "qv/di/CommandMap.h"
#include "qv/di/EventBus.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"

namespace qv::di {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

class Context {
public:
    Context();
    ~Context();

    // A configuration class has configure(Injector&, CommandMap&) or
    // configure(Injector&, MediatorMap&, CommandMap&). Installing a class twice installs it once.
    template <class Cfg>
    void install() {
        const std::type_index t(typeid(Cfg));
        for (const auto& c : configs_)
            if (c.type == t) return;
        Installed i{t, demangle(typeid(Cfg).name()), {}};
        i.run = [](Context& ctx) {
            Cfg cfg;
            if constexpr (requires { cfg.configure(ctx.injector(), ctx.mediators(), ctx.commands()); })
                cfg.configure(ctx.injector(), ctx.mediators(), ctx.commands());
            else
                cfg.configure(ctx.injector(), ctx.commands());
        };
        configs_.push_back(std::move(i));
    }

    // Runs every configuration in install order, checks the mappings, then lets mediators be made.
    void start();
    bool started() const { return started_; }

    void setLogLevel(LogLevel l) { logLevel_ = l; }
    LogLevel logLevel() const { return logLevel_; }

    Injector& injector() { return injector_; }
    CommandMap& commands() { return commands_; }
    MediatorMap& mediators() { return mediators_; }
    std::shared_ptr<EventBus> eventBus() { return injector_.get<EventBus>(); }

    // What happened, in order: "config <Name>" for each configuration run, "mediator <Name>" for
    // each mediator made.
    const std::vector<std::string>& history() const { return history_; }
    std::vector<std::string> installedNames() const;

private:
    struct Installed {
        std::type_index type;
        std::string name;
        std::function<void(Context&)> run;
    };
    void validate();

    Injector injector_;
    CommandMap commands_;
    MediatorMap mediators_;
    std::vector<Installed> configs_;
    std::vector<std::string> history_;
    LogLevel logLevel_ = LogLevel::Info;
    bool started_ = false;
};

}  // namespace qv::di
