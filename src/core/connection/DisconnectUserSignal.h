#pragma once
// The disconnect code of a link that ended (2: the connection dropped). Links fire it, so it
// lives with them; DisconnectUserCommand, mapped to it, acts on it.

#include "qv/signals/Signal.h"

class DisconnectUserSignal : public qv::Signal<int> {};
