#pragma once
// The road from a finished HTTP join to the first meeting page: the conference link, the token
// check, the guest policy and wait, the bring-up of the media and sharing links, and the pages
// once the participant list is in. Every handler runs at most once for its join.

#include <QString>
#include <QTimer>
#include <memory>

#include "command/ActiveJoin.h"
#include "command/ConnectSignal.h"
#include "command/ShareCameraSignal.h"
#include "core/ISaveData.h"
#include "core/connection/DisconnectUserSignal.h"
#include "core/connection/IDeskshareConnection.h"
#include "core/connection/IQuorviaConnection.h"
#include "core/connection/IScreenshareConnection.h"
#include "core/connection/IVideoConnection.h"
#include "core/connection/IVoiceConnection.h"
#include "core/connection/ShareMicrophoneSignal.h"
#include "core/services/AuthenticationSignal.h"
#include "core/services/IChatMessageService.h"
#include "core/services/IPresentationService.h"
#include "core/services/IScreenshareService.h"
#include "core/services/IUsersService.h"
#include "core/services/IWhiteboardService.h"
#include "core/shell/IMain.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"

class ConnectCommand : public qv::di::Command<ConnectCommand> {
public:
    // How long the token check may stay unanswered before it counts as timed out; tests
    // shorten it.
    static inline int tokenTimeoutMs = 30000;
    static constexpr int MAX_ROOMS = 5;

    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        userUISession = in.get<IUserUISession>();
        conferenceParameters = in.get<IConferenceParameters>();
        saveData = in.get<ISaveData>();
        usersService = in.get<IUsersService>();
        chatService = in.get<IChatMessageService>();
        presentationService = in.get<IPresentationService>();
        whiteboardService = in.get<IWhiteboardService>();
        screenshareService = in.get<IScreenshareService>();
        connection = in.get<IQuorviaConnection>();
        videoConnection = in.get<IVideoConnection>();
        voiceConnection = in.get<IVoiceConnection>();
        deskshareConnection = in.get<IDeskshareConnection>();
        screenshareConnection = in.get<IScreenshareConnection>();
        disconnectUserSignal = in.get<DisconnectUserSignal>();
        shareMicrophoneSignal = in.get<ShareMicrophoneSignal>();
        shareCameraSignal = in.get<ShareCameraSignal>();
        authenticationSignal = in.get<AuthenticationSignal>();
        main = in.get<IMain>();
        activeJoin = in.get<ActiveJoin>();
    }

    void execute(const QString& uri);

    // The recent rooms with this meeting added or moved to the end (at most five, oldest
    // first); nothing is stored for a meeting without a name.
    void updateRooms();

private:
    void onConnected();
    void onConnectFailed(const QString& reason);
    void onAuthToken(bool valid);
    void onTokenTimeout();
    void onGuestPolicy(const QString& policy);
    void onGuestEntrance(bool accepted);
    void bringUp();
    void refuse();
    void onVideoConnected();
    void onScreenshareConnected();
    void onAllUsersAdded();
    void onLockSettingsLoaded(bool);
    void decideAudio();
    // Unsubscribes every handler of this join that is still waiting.
    void unsubscribeAll();
    void fail(const QString& reason);

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IConferenceParameters> conferenceParameters;
    std::shared_ptr<ISaveData> saveData;
    std::shared_ptr<IUsersService> usersService;
    std::shared_ptr<IChatMessageService> chatService;
    std::shared_ptr<IPresentationService> presentationService;
    std::shared_ptr<IWhiteboardService> whiteboardService;
    std::shared_ptr<IScreenshareService> screenshareService;
    std::shared_ptr<IQuorviaConnection> connection;
    std::shared_ptr<IVideoConnection> videoConnection;
    std::shared_ptr<IVoiceConnection> voiceConnection;
    std::shared_ptr<IDeskshareConnection> deskshareConnection;
    std::shared_ptr<IScreenshareConnection> screenshareConnection;
    std::shared_ptr<DisconnectUserSignal> disconnectUserSignal;
    std::shared_ptr<ShareMicrophoneSignal> shareMicrophoneSignal;
    std::shared_ptr<ShareCameraSignal> shareCameraSignal;
    std::shared_ptr<AuthenticationSignal> authenticationSignal;
    std::shared_ptr<IMain> main;
    // Not owned: see ActiveJoin.
    std::weak_ptr<ActiveJoin> activeJoin;

    std::unique_ptr<QTimer> tokenTimer;
    bool broughtUp = false;
};
