/*
 * Sends two flags, both false by default, as one signal value.
 */
#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

struct ShareMicrophoneOptions {
    bool shareMic = false;
    bool listenOnly = false;
};

class ShareMicrophoneSignal : public qv::Signal<ShareMicrophoneOptions> {};
