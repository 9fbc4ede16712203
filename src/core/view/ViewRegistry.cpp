/*
 * Passes views to one process-wide mediator map; an add is refused while that map is missing or
 * not active.
 */
#include "core/view/ViewRegistry.h"

#include "qv/di/MediatorMap.h"

namespace {
qv::di::MediatorMap* g_map = nullptr;
}

void ViewRegistry::install(qv::di::MediatorMap* map) { g_map = map; }

bool ViewRegistry::viewAdded(QObject* view) {
    if (!g_map || !g_map->active()) return false;
    g_map->viewAdded(view);
    return true;
}

void ViewRegistry::viewRemoved(QObject* view) {
    if (g_map) g_map->viewRemoved(view);
}
