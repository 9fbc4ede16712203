#pragma once
// What the five one-shot join steps share: a fetcher per request and the pair of outcome
// signals. Each step is used once.

#include <QString>
#include <memory>

#include "core/util/URLFetcher.h"
#include "qv/signals/Signal.h"

// (reason)
class StepUnsuccessSignal : public qv::Signal<QString> {};

class StepService {
public:
    virtual ~StepService() = default;

    StepUnsuccessSignal unsuccessSignal;

protected:
    // Starts the one fetch of this step; the body and status reach onCompleted, a transport
    // failure, a body over maxBodyBytes or a fetch past the deadline fails the step with the
    // fetcher's error text.
    void start(const QString& address, const URLRequestPtr& request, qint64 maxBodyBytes);
    virtual void onCompleted(const QString& body, const std::optional<QString>& finalAddress,
                             const URLRequestPtr& request, int status) = 0;
    void fail(const QString& reason) { unsuccessSignal.dispatch(reason); }

    static QString timeValue();

private:
    void onFetched(const QString& body, const std::optional<QString>& finalAddress, const URLRequestPtr& request,
                   int status) {
        onCompleted(body, finalAddress, request, status);
    }
    void onFetchFailed(const QString& error) { fail(error); }

    std::unique_ptr<URLFetcher> fetcher_;
};
