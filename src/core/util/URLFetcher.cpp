#include "core/util/URLFetcher.h"

#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <zlib.h>

#include <cstring>

#include "core/util/UserAgent.h"

namespace {
QString tooLarge(qint64 cap) { return QStringLiteral("The reply is larger than %1 bytes").arg(cap); }
const QString kBrokenBody = QStringLiteral("The reply's compressed body is damaged or cut short");
}  // namespace

// Bodies are decoded here rather than by Qt, which hands on a gzip body cut short as if it were
// whole: each gzip member must reach its end.
struct URLFetcher::GzipBody {
    enum class Result { Ok, TooLarge, Broken };

    GzipBody() {
        std::memset(&zs, 0, sizeof zs);
        ready = inflateInit2(&zs, 16 + MAX_WBITS) == Z_OK;
    }
    ~GzipBody() {
        if (ready) inflateEnd(&zs);
    }
    GzipBody(const GzipBody&) = delete;
    GzipBody& operator=(const GzipBody&) = delete;

    Result feed(const QByteArray& in, QByteArray& out, qint64 cap) {
        if (!ready) return Result::Broken;
        if (!in.isEmpty()) started = true;
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        zs.avail_in = static_cast<uInt>(in.size());
        char buffer[16384];
        for (;;) {
            if (ended) {
                if (zs.avail_in == 0) break;
                // Another member follows.
                if (inflateReset(&zs) != Z_OK) return Result::Broken;
                ended = false;
            }
            zs.next_out = reinterpret_cast<Bytef*>(buffer);
            zs.avail_out = sizeof buffer;
            const int rc = inflate(&zs, Z_NO_FLUSH);
            const auto produced = static_cast<qsizetype>(sizeof buffer - zs.avail_out);
            if (rc == Z_STREAM_END)
                ended = true;
            else if (rc != Z_OK && rc != Z_BUF_ERROR)
                return Result::Broken;
            if (out.size() + produced > cap) return Result::TooLarge;
            out.append(buffer, produced);
            // Room left in the buffer: zlib has used all the input and given all it could.
            if (!ended && zs.avail_out != 0) break;
        }
        return Result::Ok;
    }
    // An empty body is whole; any other must end at the end of a member.
    bool complete() const { return !started || ended; }

    z_stream zs;
    bool ready = false;
    bool started = false;
    bool ended = false;
};

URLRequest::URLRequest() : manager_(std::make_unique<QNetworkAccessManager>()) {
    // A jar of our own, so that nothing but this join's requests ever sees its cookies.
    manager_->setCookieJar(new QNetworkCookieJar(manager_.get()));
}

URLRequest::~URLRequest() = default;

FetchSettings& URLFetcher::settings() {
    static FetchSettings s;
    return s;
}

URLFetcher::URLFetcher() = default;

URLFetcher::~URLFetcher() { dropReply(); }

void URLFetcher::dropReply() {
    if (deadline_) deadline_->stop();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    if (!reply) return;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void URLFetcher::failLater(const QString& reason) {
    QTimer::singleShot(0, this, [this, reason] { unsuccessSignal.dispatch(reason); });
}

void URLFetcher::abortWith(const QString& reason) {
    dropReply();
    body_.clear();
    gzip_.reset();
    unsuccessSignal.dispatch(reason);
}

void URLFetcher::fetch(const QString& url, URLRequestPtr request, const QString& format, bool followRedirects) {
    Q_UNUSED(format);
    dropReply();
    body_.clear();
    gzip_.reset();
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
    // Asked for by name, so that Qt leaves the body to us to decode and check.
    r.setRawHeader("Accept-Encoding", "gzip");
    r.setTransferTimeout(settings().transferTimeoutMs);
    if (!settings().extraCaCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(settings().extraCaCertificates);
        r.setSslConfiguration(ssl);
    }

    reply_ = request->manager().get(r);
    // The body is taken as it arrives, so that the cap is checked on what Qt has decoded and
    // Qt's own buffer never holds more than one read.
    connect(reply_, &QNetworkReply::metaDataChanged, this, &URLFetcher::onMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &URLFetcher::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &URLFetcher::onFinished);
    if (!deadline_) {
        deadline_ = new QTimer(this);
        deadline_->setSingleShot(true);
        connect(deadline_, &QTimer::timeout, this, [this] {
            if (reply_) abortWith(QStringLiteral("The server did not complete the reply in time"));
        });
    }
    deadline_->start(settings().deadlineMs);
}

void URLFetcher::onMetaData() {
    if (!reply_) return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBodyBytes_) {
        abortWith(tooLarge(maxBodyBytes_));
        return;
    }
    const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
    // Headers come again after a redirect: the last ones describe the body.
    if (encoding == "gzip" || encoding == "x-gzip") {
        if (!gzip_) gzip_ = std::make_unique<GzipBody>();
        return;
    }
    gzip_.reset();
    if (!encoding.isEmpty() && encoding != "identity")
        abortWith(QStringLiteral("The reply's content encoding is not supported"));
}

bool URLFetcher::append(const QByteArray& received) {
    if (!gzip_) {
        if (body_.size() + received.size() > maxBodyBytes_) {
            abortWith(tooLarge(maxBodyBytes_));
            return false;
        }
        body_.append(received);
        return true;
    }
    switch (gzip_->feed(received, body_, maxBodyBytes_)) {
    case GzipBody::Result::Ok: return true;
    case GzipBody::Result::TooLarge: abortWith(tooLarge(maxBodyBytes_)); return false;
    case GzipBody::Result::Broken: abortWith(kBrokenBody); return false;
    }
    return false;
}

// Moves what Qt holds into the body; false (and the fetch failed) once the cap is passed or
// the body cannot be decoded.
bool URLFetcher::takeBody() {
    // A reply that Qt ended itself (the idle time-out) has nothing left to read.
    if (!reply_->isOpen()) return true;
    for (;;) {
        const QByteArray chunk = reply_->read(64 * 1024);
        if (chunk.isEmpty()) return true;
        if (!append(chunk)) return false;
    }
}

void URLFetcher::onReadyRead() {
    if (reply_) takeBody();
}

void URLFetcher::onFinished() {
    QNetworkReply* reply = reply_;
    if (!reply) return;
    if (!takeBody()) return;
    if (gzip_ && !gzip_->complete() && reply->error() == QNetworkReply::NoError) {
        abortWith(kBrokenBody);
        return;
    }
    gzip_.reset();
    if (deadline_) deadline_->stop();
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto error = reply->error();
    // A server that answered with an error status has completed the fetch: the join steps judge
    // the status themselves. Transport failures (codes below 200: refused, time-out, TLS,
    // redirect refused...) and a body cut off midway are failures. Qt also reports a body it
    // could not take (a failed decompression) as unknown content; that is only a status when
    // the status itself is an error, else the body is not what the server sent.
    const bool statusError = status.isValid() && status.toInt() >= 400;
    const bool answered = error == QNetworkReply::NoError ||
                          (status.isValid() && error >= QNetworkReply::ContentAccessDenied &&
                           error <= QNetworkReply::UnknownServerError && error != QNetworkReply::ProtocolFailure &&
                           (error != QNetworkReply::UnknownContentError || statusError));
    if (!answered) {
        body_.clear();
        unsuccessSignal.dispatch(reply->errorString());
        return;
    }
    if (status.isValid()) {
        finalAddress_ = reply->url().toString(QUrl::FullyEncoded);
        statusCode_ = status.toInt();
    }
    const QString body = QString::fromUtf8(body_);
    body_.clear();
    // Copies: a listener may destroy this fetcher.
    const auto finalAddress = finalAddress_;
    const int code = statusCode_;
    const URLRequestPtr req = request_;
    successSignal.dispatch(body, finalAddress, req, code);
}
