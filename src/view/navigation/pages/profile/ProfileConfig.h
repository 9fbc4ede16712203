/*
 * Ties the profile menu to the framework: the mediator is mapped to the view interface rather than
 * the concrete item, and the mood signal to the command it runs.
 */
#pragma once

#include "command/MoodCommand.h"
#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/profile/IProfileView.h"
#include "view/navigation/pages/profile/ProfileViewMediator.h"

class ProfileConfig {
public:
    /* Called with the three registries; the injector is passed on but nothing is bound in it here. */
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    void mediators(qv::di::MediatorMap& m) { m.map<IProfileView, ProfileViewMediator>(); }
    void mapSignals(qv::di::CommandMap& c) { c.map<MoodSignal, MoodCommand>(); }
};
