#pragma once
// One slide document's download. The address comes from a server message, so it is fetched
// only over http or https from one of the hosts the join trusts, at most maxBytes of it, within
// the fetchers' idle time-out and deadline, and nothing follows a redirect elsewhere. The slide
// gets the bytes of a complete 200 reply; anything else leaves it unloaded.
//
// Not a URLFetcher: that one hands over text, and a slide document is binary; it also follows
// redirects to any host.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/util/URLFetcher.h"
#include "model/presentation/Slide.h"

class QNetworkReply;
class QUrl;

class LoadSlideService : public QObject {
public:
    // A slide document larger than this is refused.
    static constexpr qint64 maxBytes = URLFetcher::kSlideMaxBytes;

    // allowedHosts: host names compared without regard to case. done runs once, when the
    // download has ended either way (also when it was refused), on a later turn of the loop.
    LoadSlideService(SlidePtr slide, QStringList allowedHosts, QNetworkAccessManager* manager,
                     std::function<void()> done);
    ~LoadSlideService() override;

    void start();

    // The address as it may be logged: no user, query or fragment, and not overly long.
    static QString loggable(const QUrl& address);
    bool allowed(const QUrl& address) const;

private:
    void finish(bool ok);
    void refuse(const QString& why, const QUrl& address);

    SlidePtr slide_;
    QStringList allowedHosts_;
    QNetworkAccessManager* manager_;
    std::function<void()> done_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    bool finished_ = false;
    bool refused_ = false;
};
