/*
 * Keeps track of running slide downloads and of the slides whose history has been requested. A
 * download is owned here from add() until finished(), and downloading() tells a caller whether one
 * is still held for a slide. Slides are referenced weakly, so this bookkeeping does not keep them
 * alive.
 */
#include "core/services/SlideLoads.h"

#include <QTimer>
#include <algorithm>

#include "core/services/LoadSlideService.h"

SlideLoads::SlideLoads() = default;
SlideLoads::~SlideLoads() = default;

bool SlideLoads::downloading(const SlidePtr& slide) const {
    return std::any_of(running_.begin(), running_.end(), [&](const Running& r) { return r.key == slide.get(); });
}

void SlideLoads::add(const SlidePtr& slide, std::unique_ptr<LoadSlideService> download) {
    running_.push_back({slide, slide.get(), std::move(download)});
}

// Takes the raw address that add() stored as the key; an address with no entry is ignored.
void SlideLoads::finished(const Slide* slide) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const Running& r) { return r.key == slide; });
    if (it == running_.end()) return;
    // Its own finishing code is still on the stack: it is deleted on a later turn.
    LoadSlideService* download = it->download.release();
    running_.erase(it);
    if (download) download->deleteLater();
}

bool SlideLoads::firstHistoryRequest(const SlidePtr& slide, const std::shared_ptr<IQuorviaConnection>& connection) {
    // The address alone would not do, since a new connection may be allocated where a destroyed
    // one was. The expired weak pointer reveals that case.
    if (!slide) return false;
    // A new join has a new conference connection: every slide's history is asked for again.
    if (historyConnection_.expired() || historyConnectionKey_ != connection.get()) {
        historyAsked_.clear();
        historyConnection_ = connection;
        historyConnectionKey_ = connection.get();
    }
    // Slides that no longer exist are dropped, which keeps the list from growing during a long
    // join.
    std::erase_if(historyAsked_, [](const std::weak_ptr<Slide>& s) { return s.expired(); });
    for (const auto& s : historyAsked_)
        if (s.lock() == slide) return false;
    historyAsked_.push_back(slide);
    return true;
}

QNetworkAccessManager* SlideLoads::manager() {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    return manager_.get();
}
