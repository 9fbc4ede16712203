#pragma once

#include "view/ui/recording/IRecordingStatus.h"
#include "qv/di/MediatorMap.h"

// Placeholder: starts and ends with its view and does nothing else yet.
class RecordingStatusMediator : public qv::di::Mediator<IRecordingStatus> {
public:
    void destroy() override { view->dispose(); }
};
