#include <gtest/gtest.h>

#include "Configurations.h"
#include "command/MoodSignal.h"
#include "command/ShareCameraSignal.h"
#include "core/connection/IBaseConnection.h"
#include "core/connection/IDeskshareConnection.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/runtime/FakeRuntime.h"
#include "core/services/ILoginService.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"

namespace {
const std::vector<std::string> kOrder = {
    "AppConfig",          "LoadingScreenConfig",    "PagesNavigatorConfig",    "PresentationConfig",
    "LoginPageConfig",    "LockSettingsConfig",     "ChatConfig",              "ChatRoomsConfig",
    "VideoChatConfig",    "ProfileConfig",          "SplitSettingsConfig",     "SplitParticipantsConfig",
    "SplitChatConfig",    "StatusConfig",           "RecentRoomsConfig",       "OpenRoomPageConfig",
    "UserDetaisConfig",   "ParticipantsConfig",     "SelectParticipantConfig", "MicButtonConfig",
    "VideoButtonConfig",  "NavigationButtonConfig", "SwapCameraConfig",        "ExitPageConfig",
    "DisconnectPageConfig", "GuestPageConfig",      "DeskshareConfig",         "RecordingStatusConfig",
    "CameraSettingsConfig", "AudioSettingsConfig",  "MenuButtonsConfig",       "WhiteboardConfig",
};
}  // namespace

TEST(Wiring, AllConfigurationsInstallInOrderAndTheContextStarts) {
    qv::di::Context ctx;
    installConfigurations(ctx);
    installConfigurations(ctx);  // a second install adds nothing
    EXPECT_EQ(ctx.installedNames(), kOrder);
    ctx.injector().mapShared<IRuntime, FakeRuntime>();
    ASSERT_NO_THROW(ctx.start());
    std::vector<std::string> configured;
    for (const auto& h : ctx.history())
        if (h.rfind("config ", 0) == 0) configured.push_back(h.substr(7));
    EXPECT_EQ(configured, kOrder);
    // 15 signals, each to one command; the two pairs mapped twice count once.
    EXPECT_EQ(ctx.commands().mappedPairs(), 15u);
    EXPECT_EQ(ctx.mediators().entries().size(), 31u);
}

TEST(Wiring, SharedAndPerInjectionTypes) {
    qv::di::Context ctx;
    installConfigurations(ctx);
    ctx.injector().mapShared<IRuntime, FakeRuntime>();
    ctx.start();
    auto& in = ctx.injector();
    EXPECT_EQ(in.get<IUserSession>(), in.get<IUserSession>());
    EXPECT_EQ(in.get<IUserUISession>(), in.get<IUserUISession>());
    EXPECT_EQ(in.get<IDeskshareConnection>(), in.get<IDeskshareConnection>());
    EXPECT_NE(in.get<IBaseConnection>(), in.get<IBaseConnection>());
    EXPECT_NE(in.get<IQuorviaConnection>(), in.get<IQuorviaConnection>());
    EXPECT_NE(in.get<ILoginService>(), in.get<ILoginService>());
    // A signal mapped by two configurations is still one shared instance with one command.
    EXPECT_EQ(in.get<ShareCameraSignal>(), in.get<ShareCameraSignal>());
    EXPECT_EQ(in.get<ShareCameraSignal>()->numListeners(), 1u);
    EXPECT_EQ(in.get<MoodSignal>()->numListeners(), 1u);
}
