/*
 * Runs a join as a chain of callbacks. load() opens the join link over https, and each step's
 * success signal starts the next one: API version, configuration, video profiles, then the enter
 * call. The request object and session token taken from the first step are carried into the later
 * ones. ended_ marks the outcome: once it is set, neither the joined nor the failed signal is
 * dispatched again, and nothing here clears it.
 */
#include "core/services/LoginService.h"

#include "core/VideoProfileManager.h"
#include "core/services/ApiService.h"
#include "core/services/ConfigService.h"
#include "core/services/EnterService.h"
#include "core/services/JoinService.h"
#include "core/services/ProfilesService.h"
#include "core/util/URLParser.h"
#include "model/Config.h"

namespace {
const QString kInvalidUrl = QStringLiteral("invalidURL");
}

LoginService::LoginService() = default;
LoginService::~LoginService() = default;

// The vector owns the step through a pointer, so the returned reference stays valid when steps_
// grows and reallocates.
template <class S>
S& LoginService::newStep() {
    auto step = std::make_unique<S>();
    S& ref = *step;
    steps_.push_back(std::move(step));
    return ref;
}

std::optional<QString> LoginService::getServerUrl(const QString& address) {
    auto url = URLParser::fromText(address);
    if (!url) return std::nullopt;
    url->setPath(QString());
    url->setParameters(QString());
    return url->toString();
}

void LoginService::load(const QString& joinUrl) {
    joinUrl_ = joinUrl;
    if (joinUrl.isEmpty()) {
        fail(QStringLiteral("emptyJoinUrl"));
        return;
    }
    const auto url = URLParser::fromText(joinUrl);
    if (!url) {
        fail(kInvalidUrl);
        return;
    }
    // A link given as https never goes out in the clear: after a failed https attempt (a
    // certificate error, say) its checksum and the session cookies would travel unencrypted.
    mayRetryOverHttp_ = url->protocol().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
    // The link's own protocol is overridden, so a link given as http is also tried over https
    // first.
    joinOver(QStringLiteral("https"));
}

void LoginService::joinOver(const QString& protocol) {
    auto url = URLParser::fromText(joinUrl_);
    // load() has already parsed this same text successfully, so url holds a value.
    url->setProtocol(protocol);
    auto& step = newStep<JoinService>();
    step.successSignal.add(this, &LoginService::onJoined);
    step.unsuccessSignal.add(this, &LoginService::onJoinFailed);
    step.join(url->toString());
}

void LoginService::onJoinFailed(const QString& reason) {
    // For an http link the first failure sets httpAttempt_ and tries again, and the second reaches
    // fail(). For an https link the first failure is final.
    if (!httpAttempt_ && mayRetryOverHttp_) {
        // The https attempt's reason is dropped: only the http attempt's counts.
        httpAttempt_ = true;
        joinOver(QStringLiteral("http"));
        return;
    }
    fail(reason);
}

void LoginService::onJoined(const URLRequestPtr& request, const std::optional<QString>& finalAddress) {
    request_ = request;
    const auto final = URLParser::fromText(finalAddress.value_or(QString()));
    if (!final) {
        fail(kInvalidUrl);
        return;
    }
    // The join can be turned down inside a reply that loaded: a non-empty errors parameter in the
    // final address ends the sequence, while an empty one does not.
    const auto errors = final->getParameter(QStringLiteral("errors"));
    if (errors && !errors->isEmpty()) {
        fail(QString(QLatin1String("")));
        return;
    }
    token_ = final->getParameter(QStringLiteral("sessionToken"));
    auto& step = newStep<ApiService>();
    step.successSignal.add(this, &LoginService::onApi);
    step.unsuccessSignal.add(this, &LoginService::fail);
    step.getApi(*getServerUrl(*finalAddress), request_);
}

void LoginService::onApi(const QString& version, const URLRequestPtr&, const std::optional<QString>& finalAddress) {
    version_ = version;
    // The configuration is requested from the server the API step ended on, not from the one in
    // the join link.
    const auto server = getServerUrl(finalAddress.value_or(QString()));
    if (!server) {
        fail(kInvalidUrl);
        return;
    }
    auto& step = newStep<ConfigService>();
    step.successSignal.add(this, &LoginService::onConfig);
    step.unsuccessSignal.add(this, &LoginService::fail);
    step.getConfig(*server, token_, request_);
}

void LoginService::onConfig(const QString& document) {
    config_ = Config::fromXml(document.toUtf8());
    if (!config_) {
        fail(QStringLiteral("genericError"));
        return;
    }
    // Sent before the application host is checked, so a listener may receive a configuration and
    // still see the join fail afterwards.
    configSignal_.dispatch(config_);
    // The dispatch hands control to listeners, so the state is read again before another step
    // starts.
    if (ended_) return;
    applicationHost_ = config_->application().host;
    const auto server = getServerUrl(applicationHost_);
    if (!server) {
        fail(kInvalidUrl);
        return;
    }
    auto& step = newStep<ProfilesService>();
    step.successSignal.add(this, &LoginService::onProfiles);
    step.unsuccessSignal.add(this, &LoginService::onProfilesFailed);
    step.getProfiles(*server, request_);
}

void LoginService::onProfiles(const QString& document) {
    auto profiles = std::make_shared<VideoProfileManager>();
    profiles->parseProfilesXml(document.toUtf8());
    profilesSignal_.dispatch(profiles);
    enter();
}

void LoginService::onProfilesFailed(const QString&) {
    // No usable profiles document: the video module's resolutions stand in, and the join goes on.
    auto profiles = std::make_shared<VideoProfileManager>();
    // config_ is set here, because onConfig() starts the profiles step only after a successful
    // parse.
    profiles->parseConfigXml(config_->getConfigFor(QStringLiteral("VideoconfModule")));
    profilesSignal_.dispatch(profiles);
    enter();
}

void LoginService::enter() {
    if (ended_) return;
    QString address = applicationHost_;
    if (token_ && !token_->isEmpty()) address += QStringLiteral("?sessionToken=") + *token_;
    auto& step = newStep<EnterService>();
    step.successSignal.add(this, &LoginService::onEntered);
    step.unsuccessSignal.add(this, &LoginService::fail);
    step.enter(address, request_);
}

void LoginService::onEntered(const QJsonObject& response) {
    if (ended_) return;
    // Set before the dispatch, so a listener that causes another callback cannot produce a second
    // outcome.
    ended_ = true;
    joinedSignal_.dispatch(response, version_);
}

void LoginService::fail(const QString& reason) {
    if (ended_) return;
    ended_ = true;
    failedSignal_.dispatch(reason);
}
