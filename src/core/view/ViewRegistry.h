#pragma once
// Connects view items to the context's mediator map. The application root installs the map once
// the context has started; before that, and in programs without one, views get no mediator.

#include <QObject>

namespace qv::di {
class MediatorMap;
}

class ViewRegistry {
public:
    static void install(qv::di::MediatorMap* map);
    // True when the view was handed to the mediator map.
    static bool viewAdded(QObject* view);
    static void viewRemoved(QObject* view);
};
