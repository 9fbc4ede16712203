/*
 * Maps IRecordingStatus views to RecordingStatusMediator. The indicator sends no signal of its
 * own, so no command is mapped, and the mediator takes what it needs from the injector.
 */
#pragma once

#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/ui/recording/IRecordingStatus.h"
#include "view/ui/recording/RecordingStatusMediator.h"

class RecordingStatusConfig {
public:
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    void mediators(qv::di::MediatorMap& m) { m.map<IRecordingStatus, RecordingStatusMediator>(); }
    void mapSignals(qv::di::CommandMap& c) {}
};
