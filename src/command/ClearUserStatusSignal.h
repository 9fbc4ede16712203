/*
 * Carries the ID of the participant whose status ClearUserStatusCommand clears.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class ClearUserStatusSignal : public qv::Signal<QString> {};
