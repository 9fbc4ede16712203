#pragma once

#include "qv/signals/Signal.h"

// A click on one of the top bar's controls, for its mediator.
class ControlClickSignal : public qv::Signal<> {};
