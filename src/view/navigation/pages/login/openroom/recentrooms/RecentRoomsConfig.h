/*
 * Registers the recent-rooms page with the dependency container. configure runs three steps, of
 * which only the mediator step adds an entry, pairing IRecentRoomsView with
 * RecentRoomsViewMediator.
 */
#pragma once

#include "qv/di/CommandMap.h"
#include "qv/di/Injector.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/login/openroom/recentrooms/IRecentRoomsView.h"
#include "view/navigation/pages/login/openroom/recentrooms/RecentRoomsViewMediator.h"

class RecentRoomsConfig {
public:
    void configure(qv::di::Injector& in, qv::di::MediatorMap& m, qv::di::CommandMap& c) {
        dependencies(in);
        mediators(m);
        mapSignals(c);
    }

private:
    void dependencies(qv::di::Injector&) {}
    void mediators(qv::di::MediatorMap& m) { m.map<IRecentRoomsView, RecentRoomsViewMediator>(); }
    void mapSignals(qv::di::CommandMap& c) {}
};
