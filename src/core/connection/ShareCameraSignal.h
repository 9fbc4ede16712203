/*
 * Carries a bool and a text to listeners in one dispatch.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class ShareCameraSignal : public qv::Signal<bool, QString> {};
