#pragma once
// Fetches one slide's document for display and asks for the slide's annotations, without
// waiting for the download.

#include <QString>
#include <memory>

#include "command/LoadSlideSignal.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"

class IUserSession;
class IWhiteboardService;
class SlideLoads;

class LoadSlideCommand : public qv::di::Command<LoadSlideCommand> {
public:
    void inject(qv::di::Injector& in);
    void execute(const std::shared_ptr<Slide>& slide, const QString& presentationId);

private:
    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IWhiteboardService> whiteboardService;
    std::shared_ptr<SlideLoads> slideLoads;
};
