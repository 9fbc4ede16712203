/*
 * Carries only the user: the command picks mute or unmute from the user's current flag.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class User;

class MicrophoneMuteSignal : public qv::Signal<std::shared_ptr<User>> {};
