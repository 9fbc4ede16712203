// A hostile command message must be decoded (or refused) within a fixed amount of memory,
// whatever counts it announces. Each message is decoded in a child process whose address space
// may grow by a fixed amount only, so an oversized reservation ends the child instead of
// exhausting the machine.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <new>

#include "qv/rtmp/Messages.h"

using namespace qv::rtmp;

#if defined(__SANITIZE_ADDRESS__)
#define QV_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_UNDER_ASAN 1
#endif
#endif

namespace {
constexpr std::size_t kMessageBytes = 8u << 20;
// What one decode may add to the process: the input's copies and the elements the budget lets
// through, with room for the vectors' growth.
constexpr std::size_t kAllowance = 384u << 20;

std::size_t addressSpace() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long pages = 0;
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

enum Outcome { Refused = 0, Accepted = 1, OutOfMemory = 3, Crashed = 4 };

// Runs f in a child limited to its current address space plus `extra` bytes.
Outcome inBoundedChild(std::size_t extra, const std::function<Outcome()>& f) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const rlim_t limit = addressSpace() + extra;
        const rlimit r{limit, limit};
        setrlimit(RLIMIT_AS, &r);
        int rc;
        try {
            rc = f();
        } catch (const std::bad_alloc&) {
            rc = OutOfMemory;
        }
        _exit(rc);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? static_cast<Outcome>(WEXITSTATUS(status)) : Crashed;
}

void u32(QByteArray& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.append(static_cast<char>((v >> s) & 0xFF));
}
void u29(QByteArray& out, std::uint32_t v) {
    if (v < 0x80) {
        out.append(static_cast<char>(v));
    } else if (v < 0x4000) {
        out.append(static_cast<char>((v >> 7) | 0x80)).append(static_cast<char>(v & 0x7F));
    } else if (v < 0x200000) {
        out.append(static_cast<char>((v >> 14) | 0x80)).append(static_cast<char>(((v >> 7) & 0x7F) | 0x80));
        out.append(static_cast<char>(v & 0x7F));
    } else {
        out.append(static_cast<char>((v >> 22) | 0x80)).append(static_cast<char>(((v >> 15) & 0x7F) | 0x80));
        out.append(static_cast<char>(((v >> 8) & 0x7F) | 0x80)).append(static_cast<char>(v & 0xFF));
    }
}

// "x", transaction 0, a null command object; AMF3 messages carry their leading 0 byte and
// switch the argument to AMF3.
QByteArray commandHead(bool amf3) {
    QByteArray b;
    if (amf3) b.append('\0');
    b.append("\x02\x00\x01x", 4);
    b.append("\x00\x00\x00\x00\x00\x00\x00\x00\x00", 9);
    b.append('\x05');
    if (amf3) b.append('\x11');
    return b;
}

// Containers nested as deep as the decoder allows, each announcing as many elements as bytes
// remain, the innermost one filled with one-byte elements up to 8 MiB.
QByteArray nested(bool amf3, char open, int depth, char filler) {
    QByteArray b = commandHead(amf3);
    for (int i = 0; i < depth; ++i) {
        const auto remaining = static_cast<std::uint32_t>(kMessageBytes - static_cast<std::size_t>(b.size()) - 8);
        b.append(open);
        if (!amf3) {
            u32(b, remaining);
        } else if (open == '\x09') {
            u29(b, (remaining << 1) | 1);
            b.append('\x01');  // no associative part
        } else {               // a vector of objects: fixed flag and an empty type name
            u29(b, (remaining << 1) | 1);
            b.append('\x00').append('\x01');
        }
    }
    b.append(QByteArray(static_cast<qsizetype>(kMessageBytes) - b.size(), filler));
    return b;
}
}  // namespace

TEST(AmfMemory, AHostileMessageOfNestedContainersStaysWithinAFixedAmount) {
#ifdef QV_UNDER_ASAN
    GTEST_SKIP() << "the sanitizer's shadow memory leaves no address-space limit to test against";
#endif
    const DecodeLimits limits;  // what a link uses
    struct Row {
        const char* what;
        bool amf3;
        QByteArray body;
    };
    const Row rows[] = {
        {"AMF0 strict arrays", false, nested(false, '\x0a', limits.maxDepth, '\x05')},
        {"AMF3 arrays", true, nested(true, '\x09', limits.maxDepth, '\x01')},
        {"AMF3 object vectors", true, nested(true, '\x10', limits.maxDepth, '\x01')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(static_cast<std::size_t>(row.body.size()), kMessageBytes);
        const Outcome o =
            inBoundedChild(kAllowance, [&] { return decodeCommand(row.body, row.amf3, limits) ? Accepted : Refused; });
        // More elements than the budget: refused, and without running out of memory on the way.
        EXPECT_EQ(o, Refused);
    }
    // The limit itself holds: a child that asks for more than its allowance fails.
    EXPECT_EQ(inBoundedChild(kAllowance,
                             [] {
                                 std::vector<char> big(kAllowance + (64u << 20), 1);
                                 return big.back() ? Accepted : Refused;
                             }),
              OutOfMemory);
}
