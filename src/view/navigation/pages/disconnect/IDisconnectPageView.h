#pragma once

#include <QString>

#include "core/view/PageButton.h"

class IDisconnectPageView {
public:
    virtual ~IDisconnectPageView() = default;
    // One of the DisconnectType names; "MEETING_ENDED" at first.
    virtual QString currentState() const = 0;
    virtual void setCurrentState(const QString& state) = 0;
    virtual PageButton& exitButton() = 0;
    // Shown only for a dropped connection and a logged-out user.
    virtual PageButton& reconnectButton() = 0;
};
