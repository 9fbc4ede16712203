#pragma once
// One HTTP GET: reports the body, the final address after redirects, the request object and the
// status code, or the HTTP client's error text. The request object made by the first fetch of a
// join is passed to every later fetch of that join, so they share its user agent and cookies.

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <memory>
#include <optional>

#include "qv/signals/Signal.h"

class QNetworkReply;

// User agent, cookie handling, method, address and redirect flag of one join's requests. Its
// cookie store lives in memory, with the object, and is never written anywhere.
class URLRequest {
public:
    URLRequest();
    ~URLRequest();
    URLRequest(const URLRequest&) = delete;
    URLRequest& operator=(const URLRequest&) = delete;

    QString url;
    QString method = QStringLiteral("GET");
    QString userAgent;
    bool manageCookies = true;
    bool followRedirects = true;

    QNetworkAccessManager& manager() { return *manager_; }

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};
using URLRequestPtr = std::shared_ptr<URLRequest>;

// Settings of every fetch of the process. Production keeps the defaults; tests shorten the
// time-out and trust a CA of their own here (verification always stays on).
struct FetchSettings {
    // A request that transfers nothing for this long is abandoned and fails.
    int transferTimeoutMs = 30000;
    QList<QSslCertificate> extraCaCertificates;
};

// (body, final address or none, request object, status code or 0)
class FetchSuccessSignal : public qv::Signal<QString, std::optional<QString>, URLRequestPtr, int> {};
// (the HTTP client's error text)
class FetchUnsuccessSignal : public qv::Signal<QString> {};

class URLFetcher : public QObject {
public:
    URLFetcher() = default;
    ~URLFetcher() override;

    static FetchSettings& settings();

    // Starts the GET and returns; exactly one of the two signals reports its outcome later, on
    // this thread. Only "text" bodies exist. Addresses other than http and https fail.
    void fetch(const QString& url, URLRequestPtr request = nullptr, const QString& format = QStringLiteral("text"),
               bool followRedirects = true);

    FetchSuccessSignal successSignal;
    FetchUnsuccessSignal unsuccessSignal;

    const URLRequestPtr& request() const { return request_; }
    const std::optional<QString>& finalAddress() const { return finalAddress_; }
    int statusCode() const { return statusCode_; }

private:
    void onFinished();
    void failLater(const QString& reason);

    URLRequestPtr request_;
    QPointer<QNetworkReply> reply_;
    std::optional<QString> finalAddress_;
    int statusCode_ = 0;
};
