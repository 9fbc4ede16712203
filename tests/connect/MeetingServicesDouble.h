#pragma once
// A test stand-in for the users service, used until the real one replaces its placeholder: the
// join flow's remote calls go out as plain calls on the session's conference connection, and
// one receiver turns the few server messages that the join waits for (token check, guest
// policy and decision, participant list, meeting end, meeting state) into the session model's
// changes. Nothing here is part of the client.

#include <QStringList>
#include <memory>
#include <optional>

#include "qv/rtmp/Amf.h"

#include "command/AuthenticationSignal.h"
#include "command/DisconnectUserSignal.h"
#include "core/IMessageListener.h"
#include "core/services/IUsersService.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"

// The order in which the flow called the users service.
struct ServiceCalls {
    QStringList calls;
};

class JoinMessagesDouble : public IMessageListener {
public:
    std::shared_ptr<IUserSession> session;
    std::shared_ptr<AuthenticationSignal> authenticationSignal;
    std::shared_ptr<DisconnectUserSignal> disconnectUserSignal;
    void onMessage(const QString& name, const QVariantMap& body) override;

private:
    void addParticipant(const QVariantMap& record);
};

class UsersServiceDouble : public IUsersService {
public:
    void inject(qv::di::Injector& in) {
        session = in.get<IUserSession>();
        parameters = in.get<IConferenceParameters>();
        authenticationSignal = in.get<AuthenticationSignal>();
        disconnectUserSignal = in.get<DisconnectUserSignal>();
        log = in.get<ServiceCalls>();
    }
    void setupMessageSenderReceiver() override;
    void validateToken() override;
    void getGuestPolicy() override;
    void queryForParticipants() override;
    void queryForRecordingStatus() override;

private:
    void call(const QString& name, std::optional<qv::rtmp::Value> arg = std::nullopt);
    std::shared_ptr<IUserSession> session;
    std::shared_ptr<IConferenceParameters> parameters;
    std::shared_ptr<AuthenticationSignal> authenticationSignal;
    std::shared_ptr<DisconnectUserSignal> disconnectUserSignal;
    std::shared_ptr<ServiceCalls> log;
    std::shared_ptr<JoinMessagesDouble> receiver = std::make_shared<JoinMessagesDouble>();
};

// Maps the stand-in over the placeholder; install after the client's configurations.
struct ServicesDoubleConfig {
    void configure(qv::di::Injector& in, qv::di::CommandMap&) {
        in.mapShared<ServiceCalls>();
        in.mapShared<IUsersService, UsersServiceDouble>();
    }
};
