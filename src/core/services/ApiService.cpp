/*
 * Asks a server's API root for its version. getApi starts the fetch with the request object it is
 * given, and onCompleted tests the status, the XML form and the return code in that order, ending
 * at the first that fails.
 */
#include "core/services/ApiService.h"

#include "core/services/XmlReply.h"

void ApiService::getApi(const QString& serverAddress, const URLRequestPtr& request) {
    start(serverAddress + QStringLiteral("/quorvia/api"), request, URLFetcher::kDocumentMaxBytes);
}

void ApiService::onCompleted(const QString& body, const std::optional<QString>& finalAddress,
                             const URLRequestPtr& request, int status) {
    if (status != 200) {
        fail(QStringLiteral("INVALID_RETURN_CODE"));
        return;
    }
    const XmlReply xml(body);
    if (!xml.wellFormed()) {
        fail(QStringLiteral("genericError"));
        return;
    }
    const QString code = xml.childText(QStringLiteral("returncode"));
    // The server's own code becomes the failure reason, unlike the fixed texts used above.
    if (code != QLatin1String("SUCCESS")) {
        fail(code);
        return;
    }
    successSignal.dispatch(xml.childText(QStringLiteral("version")), request, finalAddress);
}
