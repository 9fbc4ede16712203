/*
 * Fetches the profiles document as text through the shared step machinery and hands it on
 * unchanged, once it has proved to be well-formed XML.
 */
#include "core/services/ProfilesService.h"

#include "core/services/XmlReply.h"

void ProfilesService::getProfiles(const QString& serverAddress, const URLRequestPtr& request) {
    start(serverAddress + QStringLiteral("/client/conf/profiles.xml?a=") + timeValue(), request,
          URLFetcher::kDocumentMaxBytes);
}

void ProfilesService::onCompleted(const QString& body, const std::optional<QString>&, const URLRequestPtr&, int) {
    // The status and final address are ignored: only the body decides.
    if (!XmlReply(body).wellFormed()) {
        fail(QStringLiteral("invalidXml"));
        return;
    }
    successSignal.dispatch(body);
}
