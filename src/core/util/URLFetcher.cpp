#include "core/util/URLFetcher.h"

#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include "core/util/UserAgent.h"

URLRequest::URLRequest() : manager_(std::make_unique<QNetworkAccessManager>()) {
    // A jar of our own, so that nothing but this join's requests ever sees its cookies.
    manager_->setCookieJar(new QNetworkCookieJar(manager_.get()));
}

URLRequest::~URLRequest() = default;

FetchSettings& URLFetcher::settings() {
    static FetchSettings s;
    return s;
}

URLFetcher::~URLFetcher() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void URLFetcher::failLater(const QString& reason) {
    QTimer::singleShot(0, this, [this, reason] { unsuccessSignal.dispatch(reason); });
}

void URLFetcher::fetch(const QString& url, URLRequestPtr request, const QString& format, bool followRedirects) {
    Q_UNUSED(format);
    if (!request) {
        request = std::make_shared<URLRequest>();
        request->userAgent = applicationUserAgent();
        request->manageCookies = true;
        request->method = QStringLiteral("GET");
    }
    request->followRedirects = followRedirects;
    request->url = url;
    request_ = request;

    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // The server names some of the addresses; file:, data: and the like must never be read.
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        address.host().isEmpty()) {
        failLater(QStringLiteral("Unsupported address"));
        return;
    }

    QNetworkRequest r(address);
    r.setHeader(QNetworkRequest::UserAgentHeader, request->userAgent);
    // Never follow a redirect from https down to http.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy : QNetworkRequest::ManualRedirectPolicy);
    if (!request->manageCookies) {
        r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    r.setTransferTimeout(settings().transferTimeoutMs);
    if (!settings().extraCaCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(settings().extraCaCertificates);
        r.setSslConfiguration(ssl);
    }

    reply_ = request->manager().get(r);
    connect(reply_, &QNetworkReply::finished, this, &URLFetcher::onFinished);
}

void URLFetcher::onFinished() {
    QNetworkReply* reply = reply_;
    if (!reply) return;
    reply_ = nullptr;
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto error = reply->error();
    // A server that answered with an error status has completed the fetch: the join steps judge
    // the status themselves. Transport failures (codes below 200: refused, time-out, TLS,
    // redirect refused...) and a body cut off midway are failures.
    const bool answered = error == QNetworkReply::NoError ||
                          (status.isValid() && error >= QNetworkReply::ContentAccessDenied &&
                           error <= QNetworkReply::UnknownServerError && error != QNetworkReply::ProtocolFailure);
    if (!answered) {
        unsuccessSignal.dispatch(reply->errorString());
        return;
    }
    if (status.isValid()) {
        finalAddress_ = reply->url().toString(QUrl::FullyEncoded);
        statusCode_ = status.toInt();
    }
    const QString body = QString::fromUtf8(reply->readAll());
    // Copies: a listener may destroy this fetcher.
    const auto finalAddress = finalAddress_;
    const int code = statusCode_;
    const URLRequestPtr req = request_;
    successSignal.dispatch(body, finalAddress, req, code);
}
