#pragma once
// A guest row's answer: admit or refuse the guest with that id.

#include <QString>

#include "qv/signals/Signal.h"

struct GuestResponseEvent {
    static inline const QString GUEST_RESPONSE = QStringLiteral("guestResponse");

    QString type = GUEST_RESPONSE;
    QString guestID;
    bool allow = false;
};

class GuestResponseSignal : public qv::Signal<GuestResponseEvent> {};
