/*
 * Replaces the running test with the same command line inside a new network namespace, and marks
 * the second run through an environment variable that it inherits.
 */
#include "support/PrivateNetwork.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const char* const kMarker = "QV_TEST_PRIVATE_NETWORK";
}

void enterPrivateNetworkOrContinue(int argc, char** argv) {
    if (std::getenv(kMarker)) return;
    if (geteuid() != 0) {
        std::fprintf(stderr, "not root: tests on ports 443 and 80 will be skipped\n");
        return;
    }
    // Listing the tests opens no ports, so it runs as it is.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) return;
    setenv(kMarker, "1", 1);
    std::vector<char*> args;
    args.push_back(const_cast<char*>("unshare"));
    args.push_back(const_cast<char*>("--net"));
    args.push_back(const_cast<char*>("--"));
    args.push_back(const_cast<char*>("/bin/sh"));
    args.push_back(const_cast<char*>("-c"));
    // The shell takes argv[0] as $0 and the rest as "$@", so the arguments pass through unsplit.
    args.push_back(const_cast<char*>("ip link set lo up && exec \"$0\" \"$@\""));
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("unshare", args.data());
    std::perror("unshare");
    // Reached only when execvp failed: without this, inPrivateNetwork() would wrongly report true.
    unsetenv(kMarker);
}

bool inPrivateNetwork() { return std::getenv(kMarker) != nullptr; }
