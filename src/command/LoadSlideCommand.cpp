#include "command/LoadSlideCommand.h"

#include <QUrl>

#include "core/connection/IQuorviaConnection.h"
#include "core/services/IWhiteboardService.h"
#include "core/services/LoadSlideService.h"
#include "core/services/SlideLoads.h"
#include "model/Config.h"
#include "model/IUserSession.h"
#include "model/presentation/Slide.h"
#include "util/CheckedNumber.h"

namespace {

// The host of an address, or of a bare host name.
QString hostOf(const QString& text) {
    if (text.isEmpty()) return {};
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty()) return url.host();
    const QUrl bare(QStringLiteral("http://") + text, QUrl::StrictMode);
    if (bare.isValid() && bare.path().isEmpty()) return bare.host();
    return {};
}

}  // namespace

void LoadSlideCommand::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    whiteboardService = in.get<IWhiteboardService>();
    slideLoads = in.get<SlideLoads>();
}

void LoadSlideCommand::execute(const std::shared_ptr<Slide>& slide, const QString& presentationId) {
    if (!slide || !slideLoads) return;
    // A second request while the first download runs would fetch it twice and ask for its
    // history twice.
    if (slideLoads->downloading(slide)) return;

    // Slides are served by the meeting's own servers: the one the join link named and the
    // configuration's application host.
    QStringList hosts;
    if (userSession) {
        hosts << hostOf(userSession->joinUrl());
        if (const auto config = userSession->config()) hosts << hostOf(config->application().host);
    }
    const std::weak_ptr<SlideLoads> loads = slideLoads;
    const Slide* key = slide.get();
    auto download = std::make_unique<LoadSlideService>(slide, hosts, slideLoads->manager(), [loads, key] {
        if (const auto l = loads.lock()) l->finished(key);
    });
    LoadSlideService* started = download.get();
    slideLoads->add(slide, std::move(download));
    started->start();

    const auto connection = userSession ? userSession->mainConnection() : nullptr;
    if (whiteboardService && slideLoads->firstHistoryRequest(slide, connection)) {
        if (const auto number = qv::num::truncToInt(slide->slideNumber()))
            whiteboardService->getAnnotationHistory(presentationId, *number);
    }
}
