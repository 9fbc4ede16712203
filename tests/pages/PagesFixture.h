/*
 * Builds an injection context from the page and menu configurations, puts fakes behind the runtime
 * and notification interfaces, starts it, and keeps typed pointers to the shared objects that
 * tests drive and inspect. A test hands a view to add(), which gives it to the mediator map, then
 * acts on the view or session and reads pages(), the fakes or the recorded join addresses. The
 * store's directory has to be set before the context starts, and the results of the casts are
 * checked in SetUp before a test body runs.
 */
#pragma once
// The wiring with the entry pages' and the menu's configurations, started, on the fake runtime
// and the recording notifications. Joins are recorded instead of run: the pages' tests look at what a
// page asks for, not at the join sequence.

#include <gtest/gtest.h>

#include <QObject>
#include <QTemporaryDir>
#include <vector>

#include "Configurations.h"
#include "command/JoinMeetingSignal.h"
#include "core/SaveData.h"
#include "core/resources/ResourceManager.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/shell/MainParts.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "qv/di/CommandMap.h"

// The list is static because a test has no hold on the command object that writes to it. It
// outlives a single test, which is why the fixture's constructor empties it.
struct RecordedJoins {
    static std::vector<QString>& urls() {
        static std::vector<QString> v;
        return v;
    }
};

class RecordJoinCommand : public qv::di::Command<RecordJoinCommand> {
public:
    void execute(const QString& url) { RecordedJoins::urls().push_back(url); }
};

// Installed where the navigator's configuration would map the join to its command.
class RecordJoinConfig {
public:
    void configure(qv::di::Injector&, qv::di::MediatorMap&, qv::di::CommandMap& c) {
        c.map<JoinMeetingSignal, RecordJoinCommand>();
    }
};

// Members are destroyed in reverse order: the shared pointers are released first, then the
// context, and the store's directory is deleted last, when the context no longer needs it.
struct PagesFixture : ::testing::Test {
    QTemporaryDir storeDir;
    qv::di::Context ctx;
    std::shared_ptr<FakeRuntime> runtime;
    std::shared_ptr<FakeLocalNotifications> notifications;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    std::shared_ptr<MainParts> parts;
    std::shared_ptr<ISaveData> store;

    PagesFixture() {
        // Each test has a store of its own.
        qputenv("QV_SAVE_DATA_DIR", storeDir.path().toLocal8Bit());
        RecordedJoins::urls().clear();
        ctx.install<AppConfig>();
        ctx.install<RecordJoinConfig>();
        ctx.install<LoginPageConfig>();
        ctx.install<RecentRoomsConfig>();
        ctx.install<OpenRoomPageConfig>();
        ctx.install<ExitPageConfig>();
        ctx.install<DisconnectPageConfig>();
        ctx.install<GuestPageConfig>();
        ctx.install<MenuButtonsConfig>();
        // Mapped before start(), so that objects built during the start already receive the fakes.
        ctx.injector().mapShared<IRuntime, FakeRuntime>();
        ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx.start();
        // A cast gives null when the interface is mapped to another type; SetUp turns that into a
        // failure instead of a crash in the test.
        runtime = std::dynamic_pointer_cast<FakeRuntime>(ctx.injector().get<IRuntime>());
        notifications = std::dynamic_pointer_cast<FakeLocalNotifications>(ctx.injector().get<ILocalNotifications>());
        ui = std::dynamic_pointer_cast<UserUISession>(ctx.injector().get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(ctx.injector().get<IUserSession>());
        parts = std::dynamic_pointer_cast<MainParts>(ctx.injector().get<IMain>());
        store = ctx.injector().get<ISaveData>();
        if (auto texts = std::dynamic_pointer_cast<ResourceManager>(ctx.injector().get<IResourceManager>())) {
            texts->setLocaleChain({"en_US"});
            texts->loadBundle(qEnvironmentVariable("QV_SOURCE_DIR") + "/src/assets/i18n");
        }
    }
    // The fatal assertions sit here because they return from the function, which a constructor
    // doesn't allow.
    void SetUp() override {
        ASSERT_TRUE(storeDir.isValid());
        ASSERT_TRUE(runtime && notifications && ui && session && parts && store);
    }
    std::vector<QString> pages() const {
        std::vector<QString> out;
        for (const auto& e : ui->stack()) out.push_back(e.value);
        return out;
    }
    // Adding and removing are done by hand, as these views are not in a running shell.
    void add(QObject* view) { ctx.mediators().viewAdded(view); }
    void remove(QObject* view) { ctx.mediators().viewRemoved(view); }
};
