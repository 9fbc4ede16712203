#include "AppConfig.h"

#include "command/ActiveJoin.h"
#include "command/AuthenticationCommand.h"
#include "command/CameraQualityCommand.h"
#include "command/ConnectCommand.h"
#include "command/DisconnectUserCommand.h"
#include "command/LoadSlideCommand.h"
#include "command/ShareCameraCommand.h"
#include "command/ShareMicrophoneCommand.h"
#include "command/VoiceCallRequests.h"
#include "core/SaveData.h"
#include "core/camera/SyntheticCamera.h"
#include "core/connection/BaseConnection.h"
#include "core/connection/DeskshareConnection.h"
#include "core/connection/QuorviaConnection.h"
#include "core/connection/ScreenshareConnection.h"
#include "core/connection/VideoConnection.h"
#include "core/connection/VoiceConnection.h"
#include "core/resources/ResourceManager.h"
#include "core/services/ChatMessageService.h"
#include "core/services/LoginService.h"
#include "core/services/PresentationService.h"
#include "core/services/ScreenshareService.h"
#include "core/services/SlideLoads.h"
#include "core/services/UsersService.h"
#include "core/services/WhiteboardService.h"
#include "core/shell/MainParts.h"
#include "model/ConferenceParameters.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "model/chat/ChatMessagesSession.h"
#include "model/presentation/ISlideRendererFactory.h"
#include "qv/audio/AudioDevices.h"

void AppConfig::configure(qv::di::Injector& in, qv::di::CommandMap& commands) {
    in.mapShared<IUserUISession, UserUISession>();
    in.mapShared<IUserSession, UserSession>();
    in.mapShared<IConferenceParameters, ConferenceParameters>();
    in.mapShared<IUsersService, UsersService>();
    in.mapShared<IChatMessageService, ChatMessageService>();
    in.mapShared<IPresentationService, PresentationService>();
    in.mapShared<IWhiteboardService, WhiteboardService>();
    in.mapShared<IChatMessagesSession, ChatMessagesSession>();
    in.mapShared<IDeskshareConnection, DeskshareConnection>();
    in.mapShared<IScreenshareConnection, ScreenshareConnection>();
    in.mapShared<IScreenshareService, ScreenshareService>();
    in.mapShared<ISaveData, SaveData>();
    in.mapShared<ActiveJoin>();
    in.mapShared<SlideLoads>();
    // Defaults for a context without a display or devices. The application root maps its own
    // renderer, cameras and audio before the context starts, and those stay: the wiring runs at
    // start(), after them.
    // Without a display there is nothing to render slides with.
    if (!in.isMapped<ISlideRendererFactory>()) in.mapShared<ISlideRendererFactory, NoSlideRendererFactory>();
    // The test-pattern cameras, for tests and tools.
    if (!in.isMapped<ICameraDevices>()) in.mapShared<ICameraDevices, SyntheticCameraDevices>();
    // Without sound hardware a call runs listen-only in silence.
    if (!in.isMapped<qv::audio::IAudioDevices>()) in.mapShared<qv::audio::IAudioDevices, qv::audio::NoAudioDevices>();
    in.mapShared<VoiceCallRequests>();
    in.mapPerInjection<IBaseConnection, BaseConnection>();
    in.mapPerInjection<IVoiceConnection, VoiceConnection>();
    in.mapPerInjection<ILoginService, LoginService>();
    in.mapPerInjection<IQuorviaConnection, QuorviaConnection>();
    in.mapPerInjection<IVideoConnection, VideoConnection>();

    // The shell's own collaborators. The runtime (IRuntime) is not mapped here: whoever builds
    // the context chooses it before the context starts, so that the start-up check covers it and
    // no program runs on a stand-in by default. The application root maps the device's; tests
    // and tools choose FakeRuntime.
    in.mapShared<IMain, MainParts>();
    in.mapShared<IResourceManager, ResourceManager>();

    commands.map<ConnectSignal, ConnectCommand>();
    commands.map<AuthenticationSignal, AuthenticationCommand>();
    commands.map<ShareMicrophoneSignal, ShareMicrophoneCommand>();
    commands.map<ShareCameraSignal, ShareCameraCommand>();
    commands.map<LoadSlideSignal, LoadSlideCommand>();
    commands.map<CameraQualitySignal, CameraQualityCommand>();
    commands.map<DisconnectUserSignal, DisconnectUserCommand>();
}
