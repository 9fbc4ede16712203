/*
 * Makes the enter call and passes on the "response" object of its JSON reply. The HTTP status is
 * ignored: only the document decides, and every kind of bad reply ends in the same generic
 * failure.
 */
#include "core/services/EnterService.h"

#include <QJsonDocument>
#include <QJsonParseError>

void EnterService::enter(const QString& address, const URLRequestPtr& request) {
    start(address, request, URLFetcher::kEnterReplyMaxBytes);
}

void EnterService::onCompleted(const QString& body, const std::optional<QString>&, const URLRequestPtr&, int) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &error);
    // A reply that is no object leaves a null value here, which the isObject test below turns into
    // a failure.
    const QJsonValue response = doc.isObject() ? doc.object().value(QStringLiteral("response")) : QJsonValue();
    if (error.error != QJsonParseError::NoError || !response.isObject() ||
        response.toObject().value(QStringLiteral("returncode")).toString() != QLatin1String("SUCCESS")) {
        fail(QStringLiteral("genericError"));
        return;
    }
    successSignal.dispatch(response.toObject());
}
