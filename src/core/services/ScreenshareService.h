#pragma once

#include <memory>

#include "core/services/IScreenshareService.h"
#include "qv/di/Injector.h"

class IConferenceParameters;
class IDeskshareConnection;
class IUserSession;
class ScreenshareMessageReceiver;
class ScreenshareMessageSender;

class ScreenshareService : public IScreenshareService {
public:
    ScreenshareService();
    ~ScreenshareService() override;

    void inject(qv::di::Injector& in);
    // For owners that build one without the context.
    void setUserSession(std::shared_ptr<IUserSession> s) { userSession_ = std::move(s); }
    void setConferenceParameters(std::shared_ptr<IConferenceParameters> p) { conferenceParameters_ = std::move(p); }

    qv::Signal<QString>& sendMessageOnSuccessSignal() override { return *onSuccess_; }
    qv::Signal<QString>& sendMessageOnFailureSignal() override { return *onFailure_; }
    void setupMessageSenderReceiver() override;
    void sendPong(const QString& session, double timestamp) override;
    void sendSetUserId();

    std::shared_ptr<ScreenshareMessageReceiver> receiver() const { return receiver_; }

private:
    void dropReceiver();

    std::shared_ptr<IUserSession> userSession_;
    std::shared_ptr<IConferenceParameters> conferenceParameters_;
    std::unique_ptr<ScreenshareMessageSender> sender_;
    std::shared_ptr<ScreenshareMessageReceiver> receiver_;
    // The link the receiver is registered on: the sharing link is one instance for the whole
    // run, so a receiver left there from an earlier join would answer every ping once more.
    std::weak_ptr<IDeskshareConnection> registeredOn_;
    // Shared with the senders' pending calls, which may answer after the service has gone.
    std::shared_ptr<qv::Signal<QString>> onSuccess_ = std::make_shared<qv::Signal<QString>>();
    std::shared_ptr<qv::Signal<QString>> onFailure_ = std::make_shared<qv::Signal<QString>>();
};
