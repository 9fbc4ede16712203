#pragma once
// The slide downloads under way and the slides whose annotation history this join has asked
// for. A load request for a slide that is still downloading starts nothing; a history is asked
// for once per slide on each conference connection, because the server's replies are appended
// to the slide.

#include <QNetworkAccessManager>
#include <memory>
#include <vector>

#include "model/presentation/Slide.h"

class IQuorviaConnection;
class LoadSlideService;

class SlideLoads {
public:
    SlideLoads();
    ~SlideLoads();

    bool downloading(const SlidePtr& slide) const;
    // Keeps the download until it has ended.
    void add(const SlidePtr& slide, std::unique_ptr<LoadSlideService> download);
    void finished(const Slide* slide);

    // true the first time it is asked for that slide on that connection; remembers it.
    bool firstHistoryRequest(const SlidePtr& slide, const std::shared_ptr<IQuorviaConnection>& connection);

    // Made on first use, so that wiring checks need no event loop.
    QNetworkAccessManager* manager();

private:
    struct Running {
        std::weak_ptr<Slide> slide;
        const Slide* key;
        std::unique_ptr<LoadSlideService> download;
    };
    // First, so that it outlives the downloads, which abort their replies when they end.
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::vector<Running> running_;
    std::weak_ptr<IQuorviaConnection> historyConnection_;
    const IQuorviaConnection* historyConnectionKey_ = nullptr;
    std::vector<std::weak_ptr<Slide>> historyAsked_;
};
