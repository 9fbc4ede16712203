/*
 * Keeps one signal per event name, made on first subscription, so dispatching a name nobody asked
 * for does nothing.
 */
#include "qv/di/EventBus.h"

namespace qv::di {

EventBus::EventSignal& EventBus::on(const QString& type) {
    auto& slot = byType_[type];
    if (!slot) slot = std::make_unique<EventSignal>();
    return *slot;
}

void EventBus::dispatch(const QString& type, const QVariant& payload) {
    auto it = byType_.find(type);
    if (it == byType_.end()) return;
    it->second->dispatch(type, payload);
}

}  // namespace qv::di
