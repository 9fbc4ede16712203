#pragma once
// Tests on fixed ports (the join step uses the default ports 443 and 80) run inside a private
// network namespace of their own (loopback only), so nothing collides with the machine's
// services or other tests and no traffic can leave it. qv_add_gtest(... PRIVATE_NETWORK) makes
// the test's main() call enterPrivateNetworkOrContinue; such a test skips what needs the ports
// when inPrivateNetwork() is false.

// Re-executes the test binary under `unshare -n` with the loopback brought up, when the process
// may (root) and is not already inside. Returns only when no re-execution happened.
void enterPrivateNetworkOrContinue(int argc, char** argv);

// True inside the namespace made by enterPrivateNetworkOrContinue.
bool inPrivateNetwork();
