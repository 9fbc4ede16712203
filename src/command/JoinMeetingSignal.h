/*
 * Carries the join URL that JoinMeetingCommand hands to its login service.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class JoinMeetingSignal : public qv::Signal<QString> {};
