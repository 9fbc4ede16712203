/*
 * Carries a disconnect code as a plain int, numbered as in DisconnectEnum.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"


class DisconnectUserSignal : public qv::Signal<int> {};
