/*
 * Checks how a context wires a program together from configuration structs: mappings for injected
 * types, commands run by signals, and mediators made for views. The fixture installs two
 * configurations and starts the context, and its tests then take objects from the injector,
 * dispatch signals or report views. What ran, and in which order, is read back from the shared
 * g_log, which has to be emptied before a test relies on its whole content. The later tests build
 * their own contexts to see start-up fail on a broken graph, views ignored before the start, and a
 * signal that outlives its context.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

#include "qv/di/Context.h"

using namespace qv::di;

namespace {

std::vector<std::string> g_log;

struct IClock {
    virtual ~IClock() = default;
    virtual int now() = 0;
};
struct Clock : IClock {
    int now() override { return 42; }
};

struct IStore {
    virtual ~IStore() = default;
    virtual std::shared_ptr<IClock> clock() = 0;
    virtual bool initSawClock() = 0;
};
struct Store : IStore {
    std::shared_ptr<IClock> clock_;
    bool initSaw = false;
    void inject(Injector& in) { clock_ = in.get<IClock>(); }
    // Records whether clock_ was already filled when init ran, so initSaw is true just when inject
    // came first.
    void init() { initSaw = clock_ != nullptr; }
    std::shared_ptr<IClock> clock() override { return clock_; }
    bool initSawClock() override { return initSaw; }
};

// Takes the clock both directly and by way of its store, so a test can compare the two and see
// whether they are the same instance.
struct Consumer {
    std::shared_ptr<IStore> store;
    std::shared_ptr<IClock> clock;
    void inject(Injector& in) {
        store = in.get<IStore>();
        clock = in.get<IClock>();
    }
};

class PingSignal : public qv::Signal<QString> {};
class DoneSignal : public qv::Signal<> {};

// Raised in the constructor and lowered in the destructor of PingCommand, so zero means that no
// instance is left.
int g_commandsAlive = 0;
struct PingCommand : Command<PingCommand> {
    std::shared_ptr<DoneSignal> done;
    PingCommand() { ++g_commandsAlive; }
    ~PingCommand() override { --g_commandsAlive; }
    void inject(Injector& in) { done = in.get<DoneSignal>(); }
    void execute(const QString& text) {
        g_log.push_back("ping " + text.toStdString());
        // With "wait" the command subscribes itself, and that subscription is what keeps it alive
        // once execute has returned. With other texts nothing holds it and it goes when the
        // dispatch is done.
        if (text == "wait") done->addOnce(self(), &PingCommand::onDone);
    }
    void onDone() { g_log.push_back("done"); }
};
struct DoneCommand {
    void execute() {}
};

struct IWidgetView {
    virtual ~IWidgetView() = default;
    virtual void dispose() = 0;
};
// A QObject, as the mediator map takes them, and also an IWidgetView, the interface that
// WidgetMediator is mapped to.
struct FakeWidget : QObject, IWidgetView {
    int disposed = 0;
    void dispose() override { ++disposed; }
};
struct WidgetMediator : Mediator<IWidgetView> {
    std::shared_ptr<IClock> clock;
    void inject(Injector& in) { clock = in.get<IClock>(); }
    // The text depends on clock, so the log also proves that injection came before initialize.
    void initialize() override { g_log.push_back(std::string("start ") + (clock ? "with clock" : "without")); }
    void destroy() override {
        g_log.push_back("stop");
        view->dispose();
    }
    FakeWidget* asOwnClass() { return viewAs<FakeWidget>(); }
};

struct CoreConfig {
    void configure(Injector& in, CommandMap& cmds) {
        in.mapShared<IClock, Clock>();
        in.mapPerInjection<IStore, Store>();
        cmds.map<PingSignal, PingCommand>();
        cmds.map<PingSignal, PingCommand>();  // twice: still one
        cmds.map<DoneSignal, DoneCommand>();
        g_log.push_back("configure core");
    }
};
struct WidgetConfig {
    // This configure takes the mediator map as well, while the one in CoreConfig does without it;
    // install accepts both forms.
    void configure(Injector&, MediatorMap& m, CommandMap&) {
        m.map<IWidgetView, WidgetMediator>();
        g_log.push_back("configure widget");
    }
};

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        ctx.install<CoreConfig>();
        ctx.install<WidgetConfig>();
        ctx.install<CoreConfig>();  // installed once
        ctx.start();
    }
    Context ctx;
};

}  // namespace

// The fixture installs CoreConfig twice, yet it appears once in both lists, at the place of its
// first install.
TEST_F(ContextTest, ConfigurationsRunOnceInInstallOrder) {
    EXPECT_EQ(g_log, (std::vector<std::string>{"configure core", "configure widget"}));
    EXPECT_EQ(ctx.installedNames(), (std::vector<std::string>{"CoreConfig", "WidgetConfig"}));
}

TEST_F(ContextTest, SharedAndPerInjectionInstances) {
    // Consumer is mapped nowhere: build makes it directly and fills it through its inject. Its
    // store is made on the way and gets the same shared clock.
    auto c1 = ctx.injector().build<Consumer>();
    auto c2 = ctx.injector().build<Consumer>();
    EXPECT_EQ(c1->clock, c2->clock);  // shared
    EXPECT_NE(c1->store, c2->store);  // one each
    EXPECT_EQ(c1->store->clock(), c1->clock);
    EXPECT_TRUE(c1->store->initSawClock());  // init ran after injection
    EXPECT_EQ(c1->clock->now(), 42);
}

TEST_F(ContextTest, ObjectsMadeByHandGetNothingInjected) {
    Store byHand;
    EXPECT_EQ(byHand.clock(), nullptr);
}

TEST_F(ContextTest, EachDispatchRunsANewCommandInsideTheDispatch) {
    auto ping = ctx.injector().get<PingSignal>();
    EXPECT_EQ(ping, ctx.injector().get<PingSignal>());
    ping->dispatch("a");
    g_log.push_back("after dispatch");
    ping->dispatch("b");
    // The log now ends with "ping a", "after dispatch", "ping b". Had the doubled mapping run
    // twice, it would end with "after dispatch", "ping b", "ping b", and the third entry from the
    // end would not be "ping a".
    EXPECT_EQ(g_log.back(), "ping b");
    EXPECT_EQ(g_log[g_log.size() - 3], "ping a");  // the pair mapped twice ran once
    EXPECT_EQ(g_log[g_log.size() - 2], "after dispatch");
    EXPECT_EQ(g_commandsAlive, 0);
}

TEST_F(ContextTest, CommandStaysAliveWhileItsHandlerIsSubscribed) {
    auto ping = ctx.injector().get<PingSignal>();
    auto done = ctx.injector().get<DoneSignal>();
    ping->dispatch("wait");
    EXPECT_EQ(g_commandsAlive, 1);
    done->dispatch();
    EXPECT_EQ(g_log.back(), "done");
    // Running the once handler ended the subscription, which was the last thing holding the
    // command.
    EXPECT_EQ(g_commandsAlive, 0);
    done->dispatch();  // the handler unsubscribed itself
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "done"), 1);
}

TEST_F(ContextTest, OneMediatorPerViewMadeAndDestroyedWithIt) {
    FakeWidget w1, w2;
    QObject notAView;
    auto& map = ctx.mediators();
    map.viewAdded(&w1);
    map.viewAdded(&w1);  // same view again: still one mediator
    map.viewAdded(&w2);
    // A plain QObject does not implement IWidgetView, so it gets no mediator and the count stays
    // at two.
    map.viewAdded(&notAView);
    EXPECT_EQ(map.liveCount(), 2u);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "start with clock"), 2);
    map.viewRemoved(&w1);
    EXPECT_EQ(w1.disposed, 1);
    EXPECT_EQ(w2.disposed, 0);
    EXPECT_FALSE(map.hasMediator(&w1));
    EXPECT_EQ(map.liveCount(), 1u);
    // A second removal finds no mediator, so destroy does not run again and disposed stays at 1.
    map.viewRemoved(&w1);
    EXPECT_EQ(w1.disposed, 1);
    const auto& h = ctx.history();
    EXPECT_EQ(h.front(), "config CoreConfig");
    EXPECT_EQ(h.back(), "mediator WidgetMediator");
}

namespace {
struct IA {
    virtual ~IA() = default;
};
struct IB {
    virtual ~IB() = default;
};
struct A : IA {
    std::shared_ptr<IB> b;
    void inject(Injector& in) { b = in.get<IB>(); }
};
struct B : IB {
    std::shared_ptr<IA> a;
    void inject(Injector& in) { a = in.get<IA>(); }
};
// A asks for IB and B asks for IA, so neither can be completed before the other.
struct CycleConfig {
    void configure(Injector& in, CommandMap&) {
        in.mapShared<IA, A>();
        in.mapShared<IB, B>();
    }
};
struct MissingConfig {
    void configure(Injector& in, CommandMap&) { in.mapShared<IStore, Store>(); }  // IClock unmapped
};
struct MissingForMediatorConfig {
    void configure(Injector&, MediatorMap& m, CommandMap&) { m.map<IWidgetView, WidgetMediator>(); }
};
struct LateMissingCommand {
    std::shared_ptr<IClock> clock;
    void inject(Injector& in) { clock = in.get<IClock>(); }
    void execute() {}
};
struct MissingForCommandConfig {
    void configure(Injector&, CommandMap& c) { c.map<DoneSignal, LateMissingCommand>(); }
};

// Starts a context with one configuration and returns the text of the ContextError it throws. An
// empty result means that the start went through; the callers then fail, because the phrase they
// look for is not found in it.
template <class Cfg>
std::string startFailure() {
    Context ctx;
    ctx.install<Cfg>();
    try {
        ctx.start();
    } catch (const ContextError& e) {
        EXPECT_FALSE(ctx.started());
        return e.what();
    }
    return "";
}
}  // namespace

// No signal is dispatched and no view is added here, so what commands and mediators need has to be
// checked by start itself. The messages name the type that asks as well as the one it lacks.
TEST(ContextStart, FailsAtStartUpOnMissingMappingOrCycle) {
    EXPECT_NE(startFailure<CycleConfig>().find("cycle"), std::string::npos);
    EXPECT_NE(startFailure<MissingConfig>().find("Store needs IClock"), std::string::npos);
    EXPECT_NE(startFailure<MissingForMediatorConfig>().find("WidgetMediator needs IClock"), std::string::npos);
    EXPECT_NE(startFailure<MissingForCommandConfig>().find("LateMissingCommand needs IClock"), std::string::npos);
}

TEST(ContextStart, NoMediatorBeforeStart) {
    Context ctx;
    ctx.install<WidgetConfig>();
    // Installed after WidgetConfig although WidgetMediator needs the clock mapped here: needs are
    // met across configurations, whatever their order.
    ctx.install<CoreConfig>();
    FakeWidget w;
    ctx.mediators().viewAdded(&w);
    EXPECT_EQ(ctx.mediators().liveCount(), 0u);
    ctx.start();
    ctx.mediators().viewAdded(&w);
    EXPECT_EQ(ctx.mediators().liveCount(), 1u);
}

namespace {
class NoteSignal : public qv::Signal<QString> {};
struct NoteCommand {
    void execute(const QString& text) { g_log.push_back("note " + text.toStdString()); }
};
struct NoteConfig {
    void configure(Injector&, CommandMap& c) { c.map<NoteSignal, NoteCommand>(); }
};
}  // namespace

// A signal can outlive its context (a link object that someone still holds keeps its failure
// signal): dispatched then, it must not make a command against the injector that has gone.
TEST(ContextEnd, ASignalKeptPastItsContextRunsNoCommand) {
    // This test runs without the fixture, so it empties the shared log itself; the comparison at
    // the end covers the whole log.
    g_log.clear();
    std::shared_ptr<NoteSignal> kept;
    {
        Context ctx;
        ctx.install<NoteConfig>();
        ctx.start();
        kept = ctx.injector().get<NoteSignal>();
        kept->dispatch("while the context lives");
    }
    kept->dispatch("after its end");
    EXPECT_EQ(g_log, (std::vector<std::string>{"note while the context lives"}));
}
