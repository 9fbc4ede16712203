#pragma once
// The HTTP join sequence, one step after another, each through a one-shot step service with a
// fetcher of its own; every fetch after the join link's reuses the join link's request object
// (user agent, cookies).

#include <memory>
#include <optional>
#include <vector>

#include "core/services/ILoginService.h"
#include "core/services/StepService.h"

class LoginService : public ILoginService {
public:
    LoginService();
    ~LoginService() override;

    void load(const QString& joinUrl) override;

    LoginConfigSignal& successGetConfigSignal() override { return configSignal_; }
    LoginProfilesSignal& successGetProfilesSignal() override { return profilesSignal_; }
    LoginJoinedSignal& successJoinedSignal() override { return joinedSignal_; }
    LoginFailedSignal& unsuccessJoinedSignal() override { return failedSignal_; }

    // The address reduced to protocol, host and port (when the protocol has a default port or
    // the address gave one); none when it is not a URL.
    static std::optional<QString> getServerUrl(const QString& address);

private:
    void joinOver(const QString& protocol);
    void onJoined(const URLRequestPtr& request, const std::optional<QString>& finalAddress);
    void onJoinFailed(const QString& reason);
    void onApi(const QString& version, const URLRequestPtr& request, const std::optional<QString>& finalAddress);
    void onConfig(const QString& document);
    void onProfiles(const QString& document);
    void onProfilesFailed(const QString& reason);
    void enter();
    void onEntered(const QJsonObject& response);
    void fail(const QString& reason);

    template <class S>
    S& newStep();

    QString joinUrl_;
    bool httpAttempt_ = false;
    bool mayRetryOverHttp_ = false;
    bool ended_ = false;
    URLRequestPtr request_;
    std::optional<QString> token_;
    QString version_;
    std::shared_ptr<Config> config_;
    QString applicationHost_;
    // Kept for the whole run: a step may still be inside its own signal's dispatch when the next
    // step starts.
    std::vector<std::unique_ptr<StepService>> steps_;

    LoginConfigSignal configSignal_;
    LoginProfilesSignal profilesSignal_;
    LoginJoinedSignal joinedSignal_;
    LoginFailedSignal failedSignal_;
};
