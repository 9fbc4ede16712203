/*
 * Fetches the join link and decides whether the join may go on. A page that is not well-formed XML
 * counts as success, while an XML reply is judged by its return code.
 */
#include "core/services/JoinService.h"

#include "core/services/XmlReply.h"

void JoinService::join(const QString& address) {
    if (address.isEmpty()) {
        fail(QStringLiteral("emptyJoinUrl"));
        return;
    }
    // No earlier step has a request object to hand over, so none is passed.
    start(address, nullptr, URLFetcher::kDocumentMaxBytes);
}

void JoinService::onCompleted(const QString& body, const std::optional<QString>& finalAddress,
                              const URLRequestPtr& request, int status) {
    if (status != 200) {
        fail(QStringLiteral("genericError"));
        return;
    }
    // The join link normally ends on the client's web page, which is no XML reply at all.
    const XmlReply xml(body);
    if (!xml.wellFormed()) {
        successSignal.dispatch(request, finalAddress);
        return;
    }
    // FAILED reports the server's message key; a missing or unknown code ends in the generic
    // failure.
    const QString code = xml.childText(QStringLiteral("returncode"));
    if (code == QLatin1String("FAILED"))
        fail(xml.childText(QStringLiteral("messageKey")));
    else if (code == QLatin1String("SUCCESS"))
        successSignal.dispatch(request, finalAddress);
    else
        fail(QStringLiteral("genericError"));
}
