/*
 * Registers the login page with the framework: configure pairs the view interface with its
 * mediator.
 */
#pragma once

#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/login/ILoginPageView.h"
#include "view/navigation/pages/login/LoginPageViewMediator.h"

class LoginPageConfig {
public:
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    /* Mapped by interface, so the mediator does not depend on the concrete view class. */
    void mediators(qv::di::MediatorMap& m) { m.map<ILoginPageView, LoginPageViewMediator>(); }
    void mapSignals(qv::di::CommandMap& c) {}
};
