#pragma once
// The one event bus that all mediators share: named events with an optional payload.

#include <QString>
#include <QVariant>
#include <map>

#include "qv/signals/Signal.h"

namespace qv::di {

class EventBus {
public:
    using EventSignal = Signal<QString, QVariant>;
    // Listeners of one event type, in subscription order.
    EventSignal& on(const QString& type);
    void dispatch(const QString& type, const QVariant& payload = {});

private:
    std::map<QString, std::unique_ptr<EventSignal>> byType_;
};

}  // namespace qv::di
