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
class QTimer;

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
// time-outs and trust a CA of their own here (verification always stays on).
struct FetchSettings {
    // A request that transfers nothing for this long is abandoned and fails.
    int transferTimeoutMs = 30000;
    // A fetch that has not ended this long after it started is abandoned and fails, however
    // steadily its bytes trickle in.
    int deadlineMs = 60000;
    QList<QSslCertificate> extraCaCertificates;
};

// (body, final address or none, request object, status code or 0)
class FetchSuccessSignal : public qv::Signal<QString, std::optional<QString>, URLRequestPtr, int> {};
// (the HTTP client's error text)
class FetchUnsuccessSignal : public qv::Signal<QString> {};

class URLFetcher : public QObject {
public:
    URLFetcher();
    ~URLFetcher() override;

    static FetchSettings& settings();

    // Largest bodies the callers take, in bytes after any content decoding. A reply that
    // announces or delivers more is aborted at once and fails.
    static constexpr qint64 kDocumentMaxBytes = 4 << 20;    // join, API root, configuration, profiles
    static constexpr qint64 kEnterReplyMaxBytes = 1 << 20;  // the enter call's JSON reply
    static constexpr qint64 kSlideMaxBytes = 20 << 20;      // one slide document

    // The cap of the next fetch(); kDocumentMaxBytes unless set.
    void setMaxBodyBytes(qint64 bytes) { maxBodyBytes_ = bytes; }
    qint64 maxBodyBytes() const { return maxBodyBytes_; }

    // Starts the GET and returns; exactly one of the two signals reports its outcome later, on
    // this thread. Only "text" bodies exist. Addresses other than http and https fail, and so
    // do a body over the cap, a fetch past the deadline and a body that cannot be decoded.
    void fetch(const QString& url, URLRequestPtr request = nullptr, const QString& format = QStringLiteral("text"),
               bool followRedirects = true);

    FetchSuccessSignal successSignal;
    FetchUnsuccessSignal unsuccessSignal;

    const URLRequestPtr& request() const { return request_; }
    const std::optional<QString>& finalAddress() const { return finalAddress_; }
    int statusCode() const { return statusCode_; }

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void failLater(const QString& reason);
    // Ends the running reply and reports the failure.
    void abortWith(const QString& reason);
    void dropReply();
    bool takeBody();
    bool append(const QByteArray& received);

    struct GzipBody;

    URLRequestPtr request_;
    QPointer<QNetworkReply> reply_;
    QTimer* deadline_ = nullptr;
    qint64 maxBodyBytes_ = kDocumentMaxBytes;
    QByteArray body_;
    // Set while a gzip body is being decoded.
    std::unique_ptr<GzipBody> gzip_;
    std::optional<QString> finalAddress_;
    int statusCode_ = 0;
};
