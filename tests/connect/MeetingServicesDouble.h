#pragma once
// Test stand-ins for the users, chat, presentation and whiteboard services, used until the real
// services replace their placeholders: the join flow's remote calls go out as plain calls on
// the session's conference connection, and one receiver turns the few server messages that
// the join waits for (token check, guest policy and decision, participant list, meeting end,
// meeting state) into the session model's changes. Nothing here is part of the client.

#include <QStringList>
#include <memory>
#include <optional>

#include "qv/rtmp/Amf.h"

#include "command/AuthenticationSignal.h"
#include "command/DisconnectUserSignal.h"
#include "core/IMessageListener.h"
#include "core/services/IChatMessageService.h"
#include "core/services/IPresentationService.h"
#include "core/services/IUsersService.h"
#include "core/services/IWhiteboardService.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"

// The order in which the flow called the services, shared by the four stand-ins.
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

class ChatServiceDouble : public IChatMessageService {
public:
    void inject(qv::di::Injector& in) {
        session = in.get<IUserSession>();
        log = in.get<ServiceCalls>();
    }
    void setupMessageSenderReceiver() override { log->calls << QStringLiteral("chat.setup"); }
    void sendWelcomeMessage() override { log->calls << QStringLiteral("chat.welcome"); }
    void getPublicChatMessages() override;

private:
    std::shared_ptr<IUserSession> session;
    std::shared_ptr<ServiceCalls> log;
};

class PresentationServiceDouble : public IPresentationService {
public:
    void inject(qv::di::Injector& in) {
        session = in.get<IUserSession>();
        log = in.get<ServiceCalls>();
    }
    void setupMessageSenderReceiver() override { log->calls << QStringLiteral("presentation.setup"); }
    void getPresentationInfo() override;

private:
    std::shared_ptr<IUserSession> session;
    std::shared_ptr<ServiceCalls> log;
};

class WhiteboardServiceDouble : public IWhiteboardService {
public:
    void inject(qv::di::Injector& in) { log = in.get<ServiceCalls>(); }
    void setupMessageSenderReceiver() override { log->calls << QStringLiteral("whiteboard.setup"); }

private:
    std::shared_ptr<ServiceCalls> log;
};

// Maps the stand-ins over the placeholders; install after the client's configurations.
struct ServicesDoubleConfig {
    void configure(qv::di::Injector& in, qv::di::CommandMap&) {
        in.mapShared<ServiceCalls>();
        in.mapShared<IUsersService, UsersServiceDouble>();
        in.mapShared<IChatMessageService, ChatServiceDouble>();
        in.mapShared<IPresentationService, PresentationServiceDouble>();
        in.mapShared<IWhiteboardService, WhiteboardServiceDouble>();
    }
};
