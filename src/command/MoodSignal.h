/*
 * Carries the new status, which MoodCommand passes on unchanged to the users service.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class MoodSignal : public qv::Signal<QString> {};
