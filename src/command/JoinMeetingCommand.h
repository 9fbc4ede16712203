#pragma once
// Runs one join: prepares the session model, starts the HTTP join sequence, stores what it
// delivers and hands over to the conference connection, or hands the reason of a failure to the
// login page.

#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "command/ConnectSignal.h"
#include "command/JoinMeetingSignal.h"
#include "core/VideoProfileManager.h"
#include "core/services/ILoginService.h"
#include "model/Config.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/UserList.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"

class JoinMeetingCommand : public qv::di::Command<JoinMeetingCommand> {
public:
    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        userUISession = in.get<IUserUISession>();
        conferenceParameters = in.get<IConferenceParameters>();
        loginService = in.get<ILoginService>();
        connectSignal = in.get<ConnectSignal>();
    }

    void execute(const QString& joinUrl) {
        loginService->successGetConfigSignal().addOnce(self(), &JoinMeetingCommand::onConfig);
        loginService->successGetProfilesSignal().addOnce(self(), &JoinMeetingCommand::onProfiles);
        loginService->successJoinedSignal().addOnce(self(), &JoinMeetingCommand::onJoined);
        loginService->unsuccessJoinedSignal().addOnce(self(), &JoinMeetingCommand::onFailed);
        userSession->guestList()->removeAllUsers();
        userSession->userList()->removeAllUsers();
        userUISession->setLoading(true);
        loginService->load(joinUrl);
    }

private:
    void onConfig(const std::shared_ptr<Config>& c) {
        config = c;
        userSession->setConfig(c);
    }

    void onProfiles(const std::shared_ptr<VideoProfileManager>& profiles) {
        userSession->setVideoProfileManager(profiles);
    }

    void onJoined(const QJsonObject& response, const QString& version) {
        finish();
        userSession->setVersion(version);
        conferenceParameters->load(response);
        // The loading flag stays on: the connect flow clears it. The address is this run's own,
        // even if another join has stored its configuration meanwhile.
        connectSignal->dispatch(config ? config->application().uri : QString());
    }

    void onFailed(const QString& reason) {
        finish();
        userUISession->setLoading(false);
        userUISession->unsuccessJoined().dispatch(reason);
    }

    // The run is over: the remaining subscriptions go once the current dispatch has unwound, so
    // that neither this command nor its login service is destroyed inside one of their own calls.
    void finish() {
        QTimer::singleShot(0, [keep = self()] {
            ILoginService& service = *keep->loginService;
            service.successGetConfigSignal().remove(keep, &JoinMeetingCommand::onConfig);
            service.successGetProfilesSignal().remove(keep, &JoinMeetingCommand::onProfiles);
            service.successJoinedSignal().remove(keep, &JoinMeetingCommand::onJoined);
            service.unsuccessJoinedSignal().remove(keep, &JoinMeetingCommand::onFailed);
        });
    }

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> userUISession;
    std::shared_ptr<IConferenceParameters> conferenceParameters;
    std::shared_ptr<ILoginService> loginService;
    std::shared_ptr<ConnectSignal> connectSignal;
    std::shared_ptr<Config> config;
};
