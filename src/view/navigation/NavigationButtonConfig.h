/*
 * Connects the two halves of a button click: the mediator map pairs each INavigationButton with a
 * NavigationButtonMediator, and the command map ties the NavigateToSignal which that mediator
 * dispatches to NavigateToCommand.
 */
#pragma once

#include "command/NavigateToCommand.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/INavigationButton.h"
#include "view/navigation/NavigationButtonMediator.h"

class NavigationButtonConfig {
public:
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    void mediators(qv::di::MediatorMap& m) { m.map<INavigationButton, NavigationButtonMediator>(); }
    void mapSignals(qv::di::CommandMap& c) { c.map<NavigateToSignal, NavigateToCommand>(); }
};
