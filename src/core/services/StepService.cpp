/*
 * Runs a step's single text fetch and routes its outcome to the step's handlers.
 */
#include "core/services/StepService.h"

#include <QDateTime>

void StepService::start(const QString& address, const URLRequestPtr& request, qint64 maxBodyBytes) {
    fetcher_ = std::make_unique<URLFetcher>();
    fetcher_->setMaxBodyBytes(maxBodyBytes);
    // Both handlers are attached before the fetch starts, so that no outcome can be missed.
    fetcher_->successSignal.add(this, &StepService::onFetched);
    fetcher_->unsuccessSignal.add(this, &StepService::onFetchFailed);
    fetcher_->fetch(address, request, QStringLiteral("text"), true);
}

QString StepService::timeValue() { return QString::number(QDateTime::currentMSecsSinceEpoch()); }
