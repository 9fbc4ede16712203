#pragma once
// Waiting on the event loop instead of sleeping: network replies, timers and queued signals
// arrive while these run.

#include <functional>

// Runs the event loop until done() holds or ms pass; true when it holds.
bool waitFor(const std::function<bool()>& done, int ms = 5000);

// Runs the event loop for ms, for checks that something does not happen.
void spin(int ms);
