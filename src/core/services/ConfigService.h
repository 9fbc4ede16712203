#pragma once
// The server's configuration document.

#include "core/services/StepService.h"

// (the document's text, well-formed XML)
class ConfigSuccessSignal : public qv::Signal<QString> {};

class ConfigService : public StepService {
public:
    // The token goes along only when it is a non-empty text.
    void getConfig(const QString& serverAddress, const std::optional<QString>& sessionToken,
                   const URLRequestPtr& request);

    ConfigSuccessSignal successSignal;

protected:
    void onCompleted(const QString& body, const std::optional<QString>& finalAddress, const URLRequestPtr& request,
                     int status) override;
};
