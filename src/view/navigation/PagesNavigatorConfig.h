/*
 * Wires the page navigator into the application: configure pairs the navigator's view interface
 * with its mediator and the join signal with the command that handles it, while dependencies adds
 * nothing to the injector.
 */
#pragma once

#include "command/JoinMeetingCommand.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/IPagesNavigatorView.h"
#include "view/navigation/PagesNavigatorViewMediator.h"

class PagesNavigatorConfig {
public:
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    void mediators(qv::di::MediatorMap& m) { m.map<IPagesNavigatorView, PagesNavigatorViewMediator>(); }
    void mapSignals(qv::di::CommandMap& c) { c.map<JoinMeetingSignal, JoinMeetingCommand>(); }
};
