#pragma once
// The video profiles document. Its failure never ends a join: the caller falls back to the
// video module's resolutions.

#include "core/services/StepService.h"

// (the document's text, well-formed XML)
class ProfilesSuccessSignal : public qv::Signal<QString> {};

class ProfilesService : public StepService {
public:
    void getProfiles(const QString& serverAddress, const URLRequestPtr& request);

    ProfilesSuccessSignal successSignal;

protected:
    void onCompleted(const QString& body, const std::optional<QString>& finalAddress, const URLRequestPtr& request,
                     int status) override;
};
