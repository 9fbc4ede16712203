#include "core/services/ConfigService.h"

#include "core/services/XmlReply.h"

void ConfigService::getConfig(const QString& serverAddress, const std::optional<QString>& sessionToken,
                              const URLRequestPtr& request) {
    QString address = serverAddress + QStringLiteral("/quorvia/api/configXML?a=") + timeValue();
    if (sessionToken && !sessionToken->isEmpty()) address += QStringLiteral("&sessionToken=") + *sessionToken;
    start(address, request, URLFetcher::kDocumentMaxBytes);
}

void ConfigService::onCompleted(const QString& body, const std::optional<QString>&, const URLRequestPtr&, int) {
    // Whatever the status: a server that serves the document on an odd status still serves it.
    if (!XmlReply(body).wellFormed()) {
        fail(QStringLiteral("genericError"));
        return;
    }
    successSignal.dispatch(body);
}
