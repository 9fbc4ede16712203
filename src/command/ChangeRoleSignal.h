/*
 * Carries a participant's ID and new role, both required by ChangeRoleCommand.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

struct ChangeRoleOptions {
    QString userID;
    QString role;
};

class ChangeRoleSignal : public qv::Signal<ChangeRoleOptions> {};
