// AMF decode/encode and chunk reassembly throughput, each beside a plain memory copy of the
// same buffer, so that the figures can be read against what the machine moves at best.
#include <benchmark/benchmark.h>

#include <cstring>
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
    for (auto _ : state) benchmark::DoNotOptimize(decodeAmf0(b));
    state.SetBytesProcessed(state.iterations() * b.size());
}
static void BM_Amf0Encode(benchmark::State& state) {
    const Value v = sampleMessage();
    for (auto _ : state) benchmark::DoNotOptimize(encodeAmf0(v));
    state.SetBytesProcessed(state.iterations() * amf0Bytes().size());
}
static void BM_Amf0Memcpy(benchmark::State& state) { copyBytes(state, amf0Bytes()); }
static void BM_Amf3Decode(benchmark::State& state) {
    const QByteArray& b = amf3Bytes();
    for (auto _ : state) benchmark::DoNotOptimize(decodeAmf3(b));
    state.SetBytesProcessed(state.iterations() * b.size());
}
static void BM_Amf3Encode(benchmark::State& state) {
    const Value v = sampleMessage();
    for (auto _ : state) benchmark::DoNotOptimize(encodeAmf3(v));
    state.SetBytesProcessed(state.iterations() * amf3Bytes().size());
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
