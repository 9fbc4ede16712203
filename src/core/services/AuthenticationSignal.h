#pragma once
// A failed check of the meeting's token ("invalid", "timedOut"). The users service fires it, so it
// lives with the services; AuthenticationCommand, mapped to it, acts on it.

#include <QString>

#include "qv/signals/Signal.h"

class AuthenticationSignal : public qv::Signal<QString> {};
