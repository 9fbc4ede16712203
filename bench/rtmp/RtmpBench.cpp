// AMF decode/encode and chunk reassembly throughput, each beside a plain memory copy of the
// same buffer, so that the figures can be read against what the machine moves at best. The
// AMF figures also carry `x_memcpy`: how many times as long as a copy of the same bytes, timed
// in the same benchmark just before, the work takes (both in this thread's CPU time, as the
// throughput figures are).
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <vector>

#include "qv/rtmp/Amf.h"
#include "qv/rtmp/Chunk.h"

using namespace qv::rtmp;

namespace {
// A server message as the meeting server sends them: a name and an object of a few dozen
// members, some nested.
Value sampleMessage() {
    std::vector<std::pair<QString, Value>> user;
    for (int i = 0; i < 12; ++i)
        user.emplace_back(QStringLiteral("field%1").arg(i),
                          i % 3 ? Value::string(QStringLiteral("value %1").arg(i)) : Value::number(i));
    std::vector<Value> users;
    for (int i = 0; i < 20; ++i) users.push_back(Value::object(user));
    return Value::object({{"msg", Value::string(QString(200, QLatin1Char('j')))},
                          {"count", Value::integer(20)},
                          {"users", Value::array(users)}});
}

void copyBytes(benchmark::State& state, const QByteArray& src) {
    std::vector<char> dst(static_cast<std::size_t>(src.size()));
    for (auto _ : state) {
        std::memcpy(dst.data(), src.constData(), dst.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * src.size());
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
// Seconds one plain copy of `src` takes, over enough copies to time.
double copySeconds(const QByteArray& src) {
    std::vector<char> dst(static_cast<std::size_t>(src.size()));
    constexpr int kCopies = 20000;
    const double t0 = threadSeconds();
    for (int i = 0; i < kCopies; ++i) {
        std::memcpy(dst.data(), src.constData(), dst.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    return (threadSeconds() - t0) / kCopies;
}
// Runs `work` once per iteration over a message of `bytes`, beside a copy of those bytes.
template <typename Work>
void againstCopy(benchmark::State& state, const QByteArray& bytes, Work work) {
    const double copy = copySeconds(bytes);
    const double t0 = threadSeconds();
    for (auto _ : state) work();
    const double each = (threadSeconds() - t0) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["x_memcpy"] = each / copy;
}

const QByteArray& amf0Bytes() {
    static const QByteArray b = encodeAmf0(sampleMessage());
    return b;
}
const QByteArray& amf3Bytes() {
    static const QByteArray b = encodeAmf3(sampleMessage());
    return b;
}

// 64 video messages of 16 KiB in 4 KiB chunks.
const QByteArray& chunkedVideo() {
    static const QByteArray b = [] {
        ChunkWriter w;
        w.setChunkSize(4096);
        QByteArray out;
        const QByteArray body(16384, char(0x17));
        for (std::uint32_t i = 0; i < 64; ++i) w.write(Message{7, i * 40, 9, 1, body}, out);
        return out;
    }();
    return b;
}
// Set Chunk Size 4096 on chunk stream 2, as the writer's peer would announce it.
QByteArray hexSetChunkSize() {
    return QByteArray::fromHex(
        "020000000000040100000000"
        "00001000");
}
}  // namespace

static void BM_Amf0Decode(benchmark::State& state) {
    const QByteArray& b = amf0Bytes();
    againstCopy(state, b, [&] { benchmark::DoNotOptimize(decodeAmf0(b)); });
}
static void BM_Amf0Encode(benchmark::State& state) {
    const Value v = sampleMessage();
    againstCopy(state, amf0Bytes(), [&] { benchmark::DoNotOptimize(encodeAmf0(v)); });
}
static void BM_Amf0Memcpy(benchmark::State& state) { copyBytes(state, amf0Bytes()); }
static void BM_Amf3Decode(benchmark::State& state) {
    const QByteArray& b = amf3Bytes();
    againstCopy(state, b, [&] { benchmark::DoNotOptimize(decodeAmf3(b)); });
}
static void BM_Amf3Encode(benchmark::State& state) {
    const Value v = sampleMessage();
    againstCopy(state, amf3Bytes(), [&] { benchmark::DoNotOptimize(encodeAmf3(v)); });
}
static void BM_Amf3Memcpy(benchmark::State& state) { copyBytes(state, amf3Bytes()); }
static void BM_ChunkReassembly(benchmark::State& state) {
    const QByteArray& b = chunkedVideo();
    for (auto _ : state) {
        ChunkReader r;
        r.append(hexSetChunkSize());
        r.append(b);
        int n = 0;
        while (auto m = r.next()) n += m->type == 9;
        if (n != 64) state.SkipWithError("lost messages");
    }
    state.SetBytesProcessed(state.iterations() * b.size());
}
static void BM_ChunkMemcpy(benchmark::State& state) { copyBytes(state, chunkedVideo()); }

BENCHMARK(BM_Amf0Decode);
BENCHMARK(BM_Amf0Encode);
BENCHMARK(BM_Amf0Memcpy);
BENCHMARK(BM_Amf3Decode);
BENCHMARK(BM_Amf3Encode);
BENCHMARK(BM_Amf3Memcpy);
BENCHMARK(BM_ChunkReassembly);
BENCHMARK(BM_ChunkMemcpy);
BENCHMARK_MAIN();
