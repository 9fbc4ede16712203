#pragma once

#include "qv/signals/Signal.h"

// Placeholder interface: holds only what the bottom menu reads of either sharing link; the rest
// of its members come with the feature that builds DeskshareConnection.
class IDeskshareConnection {
public:
    virtual ~IDeskshareConnection() = default;
    // A desktop or screen is being shared.
    virtual bool isStreaming() const = 0;
    // Fired on every assignment of isStreaming, with the new value.
    virtual qv::Signal<bool>& isStreamingSignal() = 0;
    // Closes the link; a user's command reports no dropped connection.
    virtual void disconnect(bool userCommand) = 0;
};
