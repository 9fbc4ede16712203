/*
 * Carries the participant's user id, then true to lock or false to unlock.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class LockUserSignal : public qv::Signal<QString, bool> {};
