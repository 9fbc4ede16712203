#pragma once
// Join step: fetches the join link with a new request object and judges the reply.

#include "core/services/StepService.h"

// (request object, final address or none)
class JoinSuccessSignal : public qv::Signal<URLRequestPtr, std::optional<QString>> {};

class JoinService : public StepService {
public:
    void join(const QString& address);

    JoinSuccessSignal successSignal;

protected:
    void onCompleted(const QString& body, const std::optional<QString>& finalAddress, const URLRequestPtr& request,
                     int status) override;
};
