#pragma once

#include <functional>

// Defers a call to just before the next screen update. The canvas owns a default one on its
// window; tests hand it one they drive frame by frame.
class IFrameScheduler {
public:
    virtual ~IFrameScheduler() = default;
    // Calls queued before one frame all run before it, in the order queued.
    virtual void beforeNextFrame(std::function<void()> call) = 0;
};
