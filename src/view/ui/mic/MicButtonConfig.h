/*
 * Wires the microphone button: IMicButton views get a MicButtonMediator, and the
 * MicrophoneMuteSignal which that mediator dispatches on a click is mapped to
 * MicrophoneMuteCommand. The three steps share no state, and the dependencies step adds nothing.
 */
#pragma once

#include "command/MicrophoneMuteCommand.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/ui/mic/IMicButton.h"
#include "view/ui/mic/MicButtonMediator.h"

class MicButtonConfig {
public:
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    void mediators(qv::di::MediatorMap& m) { m.map<IMicButton, MicButtonMediator>(); }
    void mapSignals(qv::di::CommandMap& c) { c.map<MicrophoneMuteSignal, MicrophoneMuteCommand>(); }
};
