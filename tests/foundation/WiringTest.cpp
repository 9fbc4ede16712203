/*
 * Builds a dependency-injection context with the program's configurations and checks what it then
 * holds: the order of the configurations, the command of each signal, the mediator of each view
 * interface, and which types are shared. The tests have no state in common. Each makes its own
 * context, calls installConfigurations, maps fakes for IRuntime and ILocalNotifications, and only
 * then starts it; the expected lists are compared whole, so an added, dropped or renamed mapping
 * fails here until the list is changed with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Configurations.h"
#include "command/MoodSignal.h"
#include "command/ShareCameraSignal.h"
#include "core/connection/IBaseConnection.h"
#include "core/connection/IDeskshareConnection.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/runtime/FakeLocalNotifications.h"
#include "core/runtime/FakeRuntime.h"
#include "core/services/ILoginService.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"

namespace {
// The install order, which is also the order in which start() must configure. The comparison is by
// position, so a new configuration has to be entered here at the place where installConfigurations
// puts it, not at the end.
const std::vector<std::string> kOrder = {
    "AppConfig",
    "LoadingScreenConfig",
    "PagesNavigatorConfig",
    "PresentationConfig",
    "LoginPageConfig",
    "LockSettingsConfig",
    "ChatConfig",
    "ChatRoomsConfig",
    "VideoChatConfig",
    "ProfileConfig",
    "SplitSettingsConfig",
    "SplitParticipantsConfig",
    "SplitChatConfig",
    "StatusConfig",
    "RecentRoomsConfig",
    "OpenRoomPageConfig",
    "UserDetaisConfig",
    "ParticipantsConfig",
    "SelectParticipantConfig",
    "MicButtonConfig",
    "VideoButtonConfig",
    "NavigationButtonConfig",
    "SwapCameraConfig",
    "ExitPageConfig",
    "DisconnectPageConfig",
    "GuestPageConfig",
    "DeskshareConfig",
    "RecordingStatusConfig",
    "CameraSettingsConfig",
    "AudioSettingsConfig",
    "MenuButtonsConfig",
    "WhiteboardConfig",
};
}  // namespace

// Checks the order twice: once as the list of installed names before the start, and once from the
// history that the start leaves behind.
TEST(Wiring, AllConfigurationsInstallInOrderAndTheContextStarts) {
    qv::di::Context ctx;
    installConfigurations(ctx);
    installConfigurations(ctx);  // a second install adds nothing
    EXPECT_EQ(ctx.installedNames(), kOrder);
    // A runtime has to be mapped before start(), because the start-up check refuses a context in
    // which IRuntime is needed and nothing maps it.
    ctx.injector().mapShared<IRuntime, FakeRuntime>();
    ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
    ASSERT_NO_THROW(ctx.start());
    std::vector<std::string> configured;
    // The history holds other entries too, so only those that begin with "config " count. That
    // prefix is 7 characters long, hence substr(7): "config AppConfig" gives "AppConfig".
    for (const auto& h : ctx.history())
        if (h.rfind("config ", 0) == 0) configured.push_back(h.substr(7));
    EXPECT_EQ(configured, kOrder);
}

// Which command each signal runs. Two configurations map ShareCameraSignal and MoodSignal; a
// pair mapped twice stays one mapping.
TEST(Wiring, EverySignalRunsItsCommand) {
    // Listed by signal name. The result of mappings() is compared without sorting it first, so a
    // new pair must go in at its alphabetical place.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"AuthenticationSignal", "AuthenticationCommand"},
        {"CameraQualitySignal", "CameraQualityCommand"},
        {"ChangeRoleSignal", "ChangeRoleCommand"},
        {"ClearUserStatusSignal", "ClearUserStatusCommand"},
        {"ConnectSignal", "ConnectCommand"},
        {"DisconnectUserSignal", "DisconnectUserCommand"},
        {"JoinMeetingSignal", "JoinMeetingCommand"},
        {"LoadSlideSignal", "LoadSlideCommand"},
        {"LockUserSignal", "LockUserCommand"},
        {"MicrophoneMuteSignal", "MicrophoneMuteCommand"},
        {"MoodSignal", "MoodCommand"},
        {"NavigateToSignal", "NavigateToCommand"},
        {"PresenterSignal", "PresenterCommand"},
        {"ShareCameraSignal", "ShareCameraCommand"},
        {"ShareMicrophoneSignal", "ShareMicrophoneCommand"},
    };
    qv::di::Context ctx;
    installConfigurations(ctx);
    ctx.injector().mapShared<IRuntime, FakeRuntime>();
    ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
    ctx.start();
    EXPECT_EQ(ctx.commands().mappings(), expected);
}

// Which mediator each view interface gets: one mapping per interface.
TEST(Wiring, EveryViewInterfaceGetsItsMediator) {
    // Also alphabetical, because the mapped pairs are sorted before the comparison: IChatRoomsView
    // stands before IChatView since R sorts before V.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"IAudioSettingsView", "AudioSettingsViewMediator"},
        {"ICameraSettingsView", "CameraSettingsViewMediator"},
        {"IChatRoomsView", "ChatRoomsViewMediator"},
        {"IChatView", "ChatViewMediator"},
        {"IDeskshareView", "DeskshareViewMediator"},
        {"IDisconnectPageView", "DisconnectPageViewMediator"},
        {"IExitPageView", "ExitPageViewMediator"},
        {"IGuestPageView", "GuestPageViewMediator"},
        {"ILoadingScreen", "LoadingScreenMediator"},
        {"ILockSettingsView", "LockSettingsViewMediator"},
        {"ILoginPageView", "LoginPageViewMediator"},
        {"IMenuButtonsView", "MenuButtonsViewMediator"},
        {"IMicButton", "MicButtonMediator"},
        {"INavigationButton", "NavigationButtonMediator"},
        {"IOpenRoomView", "OpenRoomViewMediator"},
        {"IPagesNavigatorView", "PagesNavigatorViewMediator"},
        {"IParticipantsView", "ParticipantsViewMediator"},
        {"IPresentationView", "PresentationViewMediator"},
        {"IProfileView", "ProfileViewMediator"},
        {"IRecentRoomsView", "RecentRoomsViewMediator"},
        {"IRecordingStatus", "RecordingStatusMediator"},
        {"ISelectParticipantView", "SelectParticipantViewMediator"},
        {"ISplitChatView", "SplitChatViewMediator"},
        {"ISplitParticipantsView", "SplitParticipantsViewMediator"},
        {"ISplitSettingsView", "SplitSettingsViewMediator"},
        {"IStatusView", "StatusViewMediator"},
        {"ISwapCameraButton", "SwapCameraMediator"},
        {"IUserDetaisView", "UserDetaisViewMediator"},
        {"IVideoButton", "VideoButtonMediator"},
        {"IVideoChatView", "VideoChatViewMediator"},
        {"IWhiteboardCanvas", "WhiteboardCanvasMediator"},
    };
    qv::di::Context ctx;
    installConfigurations(ctx);
    ctx.injector().mapShared<IRuntime, FakeRuntime>();
    ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
    ctx.start();
    std::vector<std::pair<std::string, std::string>> mapped;
    // Only the two names of an entry are kept. Sorting them makes the test independent of the
    // order in which the configurations add their mediators, yet an interface mapped twice would
    // still show as an extra pair.
    for (const auto& e : ctx.mediators().entries()) mapped.emplace_back(e.ifaceName, e.mediatorName);
    std::sort(mapped.begin(), mapped.end());
    EXPECT_EQ(mapped, expected);
}

// Asks the injector twice for the same type and compares the pointers: equal means one shared
// object, different means a new object for each request.
TEST(Wiring, SharedAndPerInjectionTypes) {
    qv::di::Context ctx;
    installConfigurations(ctx);
    ctx.injector().mapShared<IRuntime, FakeRuntime>();
    ctx.injector().mapShared<ILocalNotifications, FakeLocalNotifications>();
    ctx.start();
    auto& in = ctx.injector();
    EXPECT_EQ(in.get<IUserSession>(), in.get<IUserSession>());
    EXPECT_EQ(in.get<IUserUISession>(), in.get<IUserUISession>());
    EXPECT_EQ(in.get<IDeskshareConnection>(), in.get<IDeskshareConnection>());
    // Both pointers live until the end of the statement, so the second object cannot reuse the
    // address of the first and look equal by chance.
    EXPECT_NE(in.get<IBaseConnection>(), in.get<IBaseConnection>());
    EXPECT_NE(in.get<IQuorviaConnection>(), in.get<IQuorviaConnection>());
    EXPECT_NE(in.get<ILoginService>(), in.get<ILoginService>());
    // A signal mapped by two configurations is still one shared instance with one command.
    EXPECT_EQ(in.get<ShareCameraSignal>(), in.get<ShareCameraSignal>());
    // One listener is the one command. If the second configuration's mapping added another, a
    // single dispatch would run the command twice.
    EXPECT_EQ(in.get<ShareCameraSignal>()->numListeners(), 1u);
    EXPECT_EQ(in.get<MoodSignal>()->numListeners(), 1u);
}
