#pragma once
// API root: the server version.

#include "core/services/StepService.h"

// (version, request object, final address or none)
class ApiSuccessSignal : public qv::Signal<QString, URLRequestPtr, std::optional<QString>> {};

class ApiService : public StepService {
public:
    void getApi(const QString& serverAddress, const URLRequestPtr& request);

    ApiSuccessSignal successSignal;

protected:
    void onCompleted(const QString& body, const std::optional<QString>& finalAddress, const URLRequestPtr& request,
                     int status) override;
};
