/*
 * Downloads one slide's document into the slide, within limits on host, size and time. start
 * checks the address and wires the reply's signals; a handler that objects calls refuse, which
 * logs the reason, and then aborts. The abort brings the finished handler, so started downloads
 * end there and go through finish, which calls done once whether or not the slide was filled.
 */
#include "core/services/LoadSlideService.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include "core/util/URLFetcher.h"
#include "core/util/UserAgent.h"
#include "qv/log/Log.h"

namespace {

void warn(const QString& message) { qv::log::getLogger(QStringLiteral("org.quorvia.LoadSlideService"))->warn(message); }

}  // namespace

LoadSlideService::LoadSlideService(SlidePtr slide, QStringList allowedHosts, QNetworkAccessManager* manager,
                                   std::function<void()> done)
    : slide_(std::move(slide)), allowedHosts_(std::move(allowedHosts)), manager_(manager), done_(std::move(done)) {}

// Disconnecting comes before the abort because abort emits finished at once, and that handler
// would otherwise run on an object being destroyed and call done_.
LoadSlideService::~LoadSlideService() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

QString LoadSlideService::loggable(const QUrl& address) {
    // User info, query and fragment are left out because they can carry credentials or session
    // tokens that must not reach the log.
    QString text = address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // A data: address carries its whole document in the path.
    if (text.size() > 200) text = text.left(200) + QStringLiteral("...");
    return text;
}

// The host must equal a listed one apart from case: with "example.org" listed, "Example.org"
// passes but "cdn.example.org" does not. Empty list entries are skipped, and an empty list allows
// nothing.
bool LoadSlideService::allowed(const QUrl& address) const {
    if (!address.isValid()) return false;
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
    const QString host = address.host();
    if (host.isEmpty()) return false;
    return std::any_of(allowedHosts_.begin(), allowedHosts_.end(),
                       [&](const QString& h) { return !h.isEmpty() && h.compare(host, Qt::CaseInsensitive) == 0; });
}

// Only records and logs the reason; the caller must still abort the reply or call finish.
void LoadSlideService::refuse(const QString& why, const QUrl& address) {
    // The abort that follows a refusal reports once more; the first reason is the one.
    if (refused_) return;
    refused_ = true;
    warn(QStringLiteral("Slide document not loaded (%1): %2").arg(why, loggable(address)));
}

void LoadSlideService::start() {
    const QUrl address(slide_ ? slide_->slideURI() : QString(), QUrl::StrictMode);
    if (!slide_ || !manager_ || !allowed(address)) {
        refuse(QStringLiteral("address not allowed"), address);
        // Deferred to the event loop so that done_ never runs inside start, where the owner may
        // not be ready to drop this object. With this object as context, the call is cancelled if
        // it is destroyed first.
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }

    QNetworkRequest r(address);
    r.setHeader(QNetworkRequest::UserAgentHeader, applicationUserAgent());
    // Every redirect is checked like the first address (and never from https down to http).
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Cookies are neither sent from the manager's jar nor stored in it.
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    r.setTransferTimeout(URLFetcher::settings().transferTimeoutMs);
    if (!URLFetcher::settings().extraCaCertificates.isEmpty()) {
        // Starts from the default configuration, so the extra certificates add to the usual ones
        // instead of replacing them.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(URLFetcher::settings().extraCaCertificates);
        r.setSslConfiguration(ssl);
    }

    reply_ = manager_->get(r);
    QNetworkReply* reply = reply_;
    // However steadily a server trickles bytes, the download ends by the deadline.
    QTimer::singleShot(URLFetcher::settings().deadlineMs, reply, [this, reply, address] {
        refuse(QStringLiteral("past the deadline"), address);
        reply->abort();
    });
    // Under the user-verified policy the reply waits at each redirect until redirectAllowed is
    // emitted; the abort ends it instead.
    connect(reply, &QNetworkReply::redirected, this, [this, reply, address](const QUrl& target) {
        const bool downgrade = address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                               target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        if (downgrade || !allowed(target)) {
            refuse(QStringLiteral("redirect not allowed"), target);
            reply->abort();
            return;
        }
        emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, address] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Stops early when the announced length is already too large. The header may be absent, so
        // the received bytes are counted as well.
        if (length.isValid() && length.toLongLong() > maxBytes) {
            refuse(QStringLiteral("larger than %1 bytes").arg(maxBytes), address);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, address] {
        if (finished_) return;
        // Reads at most one byte past the cap, which is enough to detect an excess without
        // buffering it. With 10 bytes of room left, up to 11 are read, and the eleventh triggers
        // the refusal.
        body_ += reply->read(maxBytes + 1 - body_.size());
        if (body_.size() > maxBytes) {
            refuse(QStringLiteral("larger than %1 bytes").arg(maxBytes), address);
            body_.clear();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        // Cleared before finish can run done_: if the owner then destroys this object, the
        // destructor finds no reply to abort.
        reply_ = nullptr;
        reply->deleteLater();
        if (finished_) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Aborted downloads arrive here too, with an error set; refuse then keeps quiet because
        // the first reason is already logged.
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            // Not the client's error text: it repeats the whole address.
            refuse(QStringLiteral("network error %1, status %2").arg(int(reply->error())).arg(status), address);
            finish(false);
            return;
        }
        // Picks up bytes still buffered in the reply, under the same cap as before.
        body_ += reply->read(maxBytes + 1 - body_.size());
        if (body_.size() > maxBytes) {
            refuse(QStringLiteral("larger than %1 bytes").arg(maxBytes), address);
            finish(false);
            return;
        }
        finish(true);
    });
}

void LoadSlideService::finish(bool ok) {
    if (finished_) return;
    // Set before done_ is called, so a repeated call cannot report twice.
    finished_ = true;
    // A failed download leaves the slide untouched. Success implies a slide, since start turns
    // back without one.
    if (ok) slide_->setSwfSource(body_);
    body_.clear();
    // Last: the owner may drop this object.
    if (done_) done_();
}
