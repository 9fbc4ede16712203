#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

// Fired by the users receiver with the outcome of the token check; the connect flow's command
// listens to it.
class AuthenticationSignal : public qv::Signal<QString> {};
