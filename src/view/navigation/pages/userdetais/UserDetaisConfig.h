/*
 * Sets up the user details page through a single configure call, which pairs the view with its
 * mediator and the page's signals with the commands that carry them out.
 */
#pragma once

#include "command/ChangeRoleCommand.h"
#include "command/ClearUserStatusCommand.h"
#include "command/LockUserCommand.h"
#include "command/PresenterCommand.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/userdetais/IUserDetaisView.h"
#include "view/navigation/pages/userdetais/UserDetaisViewMediator.h"

class UserDetaisConfig {
public:
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    /* Keyed on the interface, so the mapping does not name a concrete view class. */
    void mediators(qv::di::MediatorMap& m) { m.map<IUserDetaisView, UserDetaisViewMediator>(); }
    /* Each signal type is paired with one command type. */
    void mapSignals(qv::di::CommandMap& c) {
        c.map<ClearUserStatusSignal, ClearUserStatusCommand>();
        c.map<PresenterSignal, PresenterCommand>();
        c.map<ChangeRoleSignal, ChangeRoleCommand>();
        c.map<LockUserSignal, LockUserCommand>();
    }
};
