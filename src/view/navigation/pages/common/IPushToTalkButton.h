#pragma once

#include "qv/signals/Signal.h"

class PushToTalkPointerSignal : public qv::Signal<> {};

// The bottom menu's push-to-talk button: held down, the microphone is open.
class IPushToTalkButton {
public:
    virtual ~IPushToTalkButton() = default;
    virtual PushToTalkPointerSignal& pressSignal() = 0;
    virtual PushToTalkPointerSignal& releaseSignal() = 0;
    // The pointer left the button while it was held.
    virtual PushToTalkPointerSignal& pointerOutSignal() = 0;
    virtual bool isShown() const = 0;
    virtual void setShown(bool shown) = 0;
    virtual bool isButtonEnabled() const = 0;
    virtual void setButtonEnabled(bool enabled) = 0;
};
