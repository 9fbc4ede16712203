#pragma once
// The join step uses the default ports 443 and 80. Tests that need them run inside a private
// network namespace of their own (loopback only), so nothing collides with the machine's
// services and no traffic can leave it.

// Re-executes the test binary under `unshare -n` with the loopback brought up, when the process
// may (root) and is not already inside. Returns only when no re-execution happened.
void enterPrivateNetworkOrContinue(int argc, char** argv);

// True inside the namespace made by enterPrivateNetworkOrContinue.
bool inPrivateNetwork();
