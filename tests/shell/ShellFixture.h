#pragma once
// The whole wiring, started, on the fake runtime.

#include <gtest/gtest.h>

#include "Configurations.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/shell/MainParts.h"
#include "model/UserUISession.h"

struct ShellFixture : ::testing::Test {
    qv::di::Context ctx;
    std::shared_ptr<FakeRuntime> runtime;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<MainParts> parts;

    ShellFixture() {
        installConfigurations(ctx);
        ctx.injector().mapShared<IRuntime, FakeRuntime>();
        ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
        ctx.start();
        runtime = std::dynamic_pointer_cast<FakeRuntime>(ctx.injector().get<IRuntime>());
        ui = std::dynamic_pointer_cast<UserUISession>(ctx.injector().get<IUserUISession>());
        parts = std::dynamic_pointer_cast<MainParts>(ctx.injector().get<IMain>());
    }
    void SetUp() override {
        ASSERT_TRUE(runtime);
        ASSERT_TRUE(ui);
        ASSERT_TRUE(parts);
    }
    std::vector<QString> pages() const {
        std::vector<QString> out;
        for (const auto& e : ui->stack()) out.push_back(e.value);
        return out;
    }
};
