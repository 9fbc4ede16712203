/*
 * Carries the conference address, empty when the join stored no configuration.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class ConnectSignal : public qv::Signal<QString> {};
