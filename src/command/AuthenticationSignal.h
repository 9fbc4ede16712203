/*
 * Carries a token check's result, such as AuthenticationCommand's INVALID or TIMED_OUT.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class AuthenticationSignal : public qv::Signal<QString> {};
