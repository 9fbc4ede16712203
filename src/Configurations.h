/*
 * Gathers the configuration classes of the shared parts, the pages and the widgets behind one
 * function, which the application root calls on its context. Main calls it first in
 * setupContext(), then maps the device's runtime, notifications, cameras, slide renderer and
 * audio, and only then starts the context. The classes are named by type alone, so the list is
 * fixed at compile time and needs the full definition of each class from the headers above the
 * function.
 */
#pragma once
// Every configuration class of the program, installed once each and in this order.

#include "AppConfig.h"
#include "qv/di/Context.h"
#include "view/navigation/NavigationButtonConfig.h"
#include "view/navigation/PagesNavigatorConfig.h"
#include "view/navigation/pages/audiosettings/AudioSettingsConfig.h"
#include "view/navigation/pages/camerasettings/CameraSettingsConfig.h"
#include "view/navigation/pages/chat/ChatConfig.h"
#include "view/navigation/pages/chatrooms/ChatRoomsConfig.h"
#include "view/navigation/pages/common/MenuButtonsConfig.h"
#include "view/navigation/pages/deskshare/DeskshareConfig.h"
#include "view/navigation/pages/disconnect/DisconnectPageConfig.h"
#include "view/navigation/pages/exit/ExitPageConfig.h"
#include "view/navigation/pages/guest/GuestPageConfig.h"
#include "view/navigation/pages/locksettings/LockSettingsConfig.h"
#include "view/navigation/pages/login/LoginPageConfig.h"
#include "view/navigation/pages/login/openroom/OpenRoomPageConfig.h"
#include "view/navigation/pages/login/openroom/recentrooms/RecentRoomsConfig.h"
#include "view/navigation/pages/participants/ParticipantsConfig.h"
#include "view/navigation/pages/presentation/PresentationConfig.h"
#include "view/navigation/pages/presentation/whiteboard/WhiteboardConfig.h"
#include "view/navigation/pages/profile/ProfileConfig.h"
#include "view/navigation/pages/selectparticipant/SelectParticipantConfig.h"
#include "view/navigation/pages/splitchat/SplitChatConfig.h"
#include "view/navigation/pages/splitparticipants/SplitParticipantsConfig.h"
#include "view/navigation/pages/splitsettings/SplitSettingsConfig.h"
#include "view/navigation/pages/status/StatusConfig.h"
#include "view/navigation/pages/userdetais/UserDetaisConfig.h"
#include "view/navigation/pages/videochat/VideoChatConfig.h"
#include "view/ui/loading/LoadingScreenConfig.h"
#include "view/ui/mic/MicButtonConfig.h"
#include "view/ui/recording/RecordingStatusConfig.h"
#include "view/ui/swapcamera/SwapCameraConfig.h"
#include "view/ui/video/VideoButtonConfig.h"

// A new configuration takes three edits here: its header, one install line and the count below.
// Main::setupContext() calls this before the context's start(), so a class added to the list takes
// part in the same start-up as the others.
inline void installConfigurations(qv::di::Context& ctx) {
    // Goes first because it wires what is shared; the classes after it belong to single pages and
    // widgets.
    ctx.install<AppConfig>();
    ctx.install<LoadingScreenConfig>();
    ctx.install<PagesNavigatorConfig>();
    ctx.install<PresentationConfig>();
    ctx.install<LoginPageConfig>();
    ctx.install<LockSettingsConfig>();
    ctx.install<ChatConfig>();
    ctx.install<ChatRoomsConfig>();
    ctx.install<VideoChatConfig>();
    ctx.install<ProfileConfig>();
    ctx.install<SplitSettingsConfig>();
    ctx.install<SplitParticipantsConfig>();
    ctx.install<SplitChatConfig>();
    ctx.install<StatusConfig>();
    ctx.install<RecentRoomsConfig>();
    ctx.install<OpenRoomPageConfig>();
    ctx.install<UserDetaisConfig>();
    ctx.install<ParticipantsConfig>();
    ctx.install<SelectParticipantConfig>();
    ctx.install<MicButtonConfig>();
    ctx.install<VideoButtonConfig>();
    ctx.install<NavigationButtonConfig>();
    ctx.install<SwapCameraConfig>();
    ctx.install<ExitPageConfig>();
    ctx.install<DisconnectPageConfig>();
    ctx.install<GuestPageConfig>();
    ctx.install<DeskshareConfig>();
    ctx.install<RecordingStatusConfig>();
    ctx.install<CameraSettingsConfig>();
    ctx.install<AudioSettingsConfig>();
    ctx.install<MenuButtonsConfig>();
    ctx.install<WhiteboardConfig>();
}

// Kept by hand as the number of install() lines, 32 from AppConfig to WhiteboardConfig. The
// compiler does not tie the two together, so a 33rd line must also make this 33.
inline constexpr int kConfigurationCount = 32;
