#pragma once
// The enter call: the meeting and user parameters.

#include <QJsonObject>

#include "core/services/StepService.h"

// (the reply's "response" object, whose return code is "SUCCESS")
class EnterSuccessSignal : public qv::Signal<QJsonObject> {};

class EnterService : public StepService {
public:
    void enter(const QString& address, const URLRequestPtr& request);

    EnterSuccessSignal successSignal;

protected:
    void onCompleted(const QString& body, const std::optional<QString>& finalAddress, const URLRequestPtr& request,
                     int status) override;
};
