// Golden chunk tables: header formats, extended timestamps, chunk-size changes in the middle of
// a message, interleaved chunk streams, and what a reader refuses.
#include <gtest/gtest.h>

#include "Hex.h"
#include "qv/rtmp/Chunk.h"

using namespace qv::rtmp;

namespace {
Message msgOf(std::uint32_t csid, std::uint32_t ts, std::uint8_t type, std::uint32_t sid, const QByteArray& body) {
    return Message{csid, ts, type, sid, body};
}
// The reader is drained after each append, because one append can complete several messages. With
// byteByByte the input arrives one byte at a time, so the reader has to keep half-read headers and
// bodies between calls. An empty next() means either "need more bytes" or "failed", so tests that
// care ask failed() themselves.
std::vector<Message> readAll(const QByteArray& bytes, ChunkReader& r, bool byteByByte = false) {
    std::vector<Message> out;
    if (byteByByte) {
        for (char c : bytes) {
            r.append(&c, 1);
            while (auto m = r.next()) out.push_back(*m);
        }
    } else {
        r.append(bytes);
        while (auto m = r.next()) out.push_back(*m);
    }
    return out;
}
// Bodies are compared as hex so that a mismatch prints readable bytes.
void expectSame(const Message& a, const Message& b) {
    EXPECT_EQ(a.chunkStreamId, b.chunkStreamId);
    EXPECT_EQ(a.timestamp, b.timestamp);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.streamId, b.streamId);
    EXPECT_EQ(toHex(a.body), toHex(b.body));
}
}  // namespace

// The steps share one writer and one reader, and both carry state per chunk stream. Each expected
// header therefore depends on the step before it: moving or inserting a step on chunk stream 3
// changes the bytes that follow.
TEST(Chunk, WriterPicksEachHeaderFormat) {
    struct Step {
        const char* what;
        Message m;
        const char* bytes;
    };
    const QByteArray abcd("abcd"), ab("ab");
    // The top two bits of the first byte are the format and the low six the chunk stream: 0x83 is
    // format 2 on stream 3. Deltas are against the previous message, so 1040 - 1000 = 40 = 0x28
    // and 1100 - 1080 = 20 = 0x14. The message stream id is little-endian. Chunk stream ids from
    // 64 up are stored minus 64: 64 gives "00 00", and 320 gives 256 low byte first, "01 00 01".
    const std::vector<Step> steps = {
        {"fmt 0: first message", msgOf(3, 1000, 20, 1, abcd), "03 00 03 e8 00 00 04 14 01 00 00 00 61 62 63 64"},
        {"fmt 2 after fmt 0: only the delta", msgOf(3, 1040, 20, 1, abcd), "83 00 00 28 61 62 63 64"},
        {"fmt 3: same delta after fmt 2", msgOf(3, 1080, 20, 1, abcd), "c3 61 62 63 64"},
        {"fmt 1: new length", msgOf(3, 1100, 20, 1, ab), "43 00 00 14 00 00 02 14 61 62"},
        {"fmt 1: new type", msgOf(3, 1100, 8, 1, ab), "43 00 00 00 00 00 02 08 61 62"},
        {"fmt 0: other message stream", msgOf(3, 1100, 8, 2, ab), "03 00 04 4c 00 00 02 08 02 00 00 00 61 62"},
        {"fmt 0: timestamp going back", msgOf(3, 5, 8, 2, ab), "03 00 00 05 00 00 02 08 02 00 00 00 61 62"},
        {"two-byte chunk stream id", msgOf(64, 0, 8, 0, ab), "00 00 00 00 00 00 00 02 08 00 00 00 00 61 62"},
        {"three-byte chunk stream id", msgOf(320, 0, 8, 0, ab), "01 00 01 00 00 00 00 00 02 08 00 00 00 00 61 62"},
    };
    ChunkWriter w;
    ChunkReader r;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const QByteArray out = w.write(s.m);
        EXPECT_EQ(toHex(out), toHex(hex(s.bytes)));
        // Reading the writer's own output with the long-lived reader shows that both sides track
        // the same previous header. A fresh reader could not resolve the format 1, 2 and 3 steps.
        auto got = readAll(out, r);
        ASSERT_EQ(got.size(), 1u);
        expectSame(got[0], s.m);
    }
}

TEST(Chunk, LongMessageSplitsIntoTypeThreeChunks) {
    QByteArray body(300, 'x');
    ChunkWriter w;
    const QByteArray out = w.write(msgOf(4, 0, 9, 1, body));
    // 300 = 0x12c bytes split as 128 + 128 + 44 at the default chunk size. 0xc4 is format 3 on
    // chunk stream 4 and is the whole header of a continuation chunk.
    const QByteArray expected = hex("04 00 00 00 00 01 2c 09 01 00 00 00") + QByteArray(128, 'x') + hex("c4") +
                                QByteArray(128, 'x') + hex("c4") + QByteArray(44, 'x');
    EXPECT_EQ(toHex(out), toHex(expected));
    ChunkReader r;
    auto got = readAll(out, r, true);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, body);
}

TEST(Chunk, ExtendedTimestampsRepeatOnTypeThreeChunks) {
    ChunkWriter w;
    QByteArray body(130, 'y');
    const QByteArray out = w.write(msgOf(3, 0x01000000, 18, 1, body));
    // 0x01000000 does not fit in 24 bits, so the field holds ff ff ff and the real value follows
    // the header in four bytes. The body is 130 = 0x82 bytes, and the continuation chunk for its
    // last 2 bytes has to repeat those four bytes after c3.
    const QByteArray expected = hex("03 ff ff ff 00 00 82 12 01 00 00 00 01 00 00 00") + QByteArray(128, 'y') +
                                hex("c3 01 00 00 00") + QByteArray(2, 'y');
    EXPECT_EQ(toHex(out), toHex(expected));

    // A delta that needs the extension too, then a type-3 message repeating it.
    const QByteArray d1 = w.write(msgOf(3, 0x02000000, 18, 1, body.left(2)));
    // The delta is 0x02000000 - 0x01000000 = 0x01000000, again too big for 24 bits. The length
    // drops from 130 to 2, which rules out format 2 and gives format 1.
    EXPECT_EQ(toHex(d1), toHex(hex("43 ff ff ff 00 00 02 12 01 00 00 00 79 79")));
    const QByteArray d2 = w.write(msgOf(3, 0x03000000, 18, 1, body.left(2)));
    // Delta, length and type all match the previous message, so a bare format 3 header starts a
    // new message here, still followed by the extended value.
    EXPECT_EQ(toHex(d2), toHex(hex("c3 01 00 00 00 79 79")));

    ChunkReader r;
    // The extended value is absolute in the first message and a delta in the other two, so the
    // reader has to add it up rather than take it as the time.
    auto got = readAll(out + d1 + d2, r);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].timestamp, 0x01000000u);
    EXPECT_EQ(got[1].timestamp, 0x02000000u);
    EXPECT_EQ(got[2].timestamp, 0x03000000u);
}

TEST(Chunk, ChunkSizeChangesInTheMiddleOfAMessage) {
    // 200 bytes on chunk stream 3: 128 at the default size, then Set Chunk Size 256 on chunk
    // stream 2, then the remaining 72 bytes in one chunk of the new size.
    QByteArray body(200, 'z');
    // 0xc8 is 200. The control message on chunk stream 2 carries 0x100 = 256 and sits between the
    // two chunks of the open message on stream 3.
    const QByteArray bytes = hex("03 00 00 00 00 00 c8 14 00 00 00 00") + body.left(128) +
                             hex("02 00 00 00 00 00 04 01 00 00 00 00 00 00 01 00") + hex("c3") + body.mid(128);
    ChunkReader r;
    // The new size has to be in force before the c3 chunk is read: with 128 still in use the 72
    // bytes would fit as well, so chunkSize() is checked separately below.
    auto got = readAll(bytes, r, true);
    ASSERT_FALSE(r.failed()) << r.error().toStdString();
    // Messages come out in the order they complete, so the chunk-size message precedes the one
    // that began before it.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, 1);
    EXPECT_EQ(r.chunkSize(), 256u);
    EXPECT_EQ(got[1].body, body);

    ChunkWriter w;
    w.setChunkSize(256);
    // A format 0 header is 1 + 11 = 12 bytes, and 200 bytes fit in one chunk of 256, so no
    // continuation byte is added.
    EXPECT_EQ(w.write(msgOf(3, 0, 20, 0, body)).size(), 12 + 200);
}

TEST(Chunk, InterleavedChunkStreams) {
    // Audio on 4 and video on 6, their chunks alternating.
    QByteArray a(150, 'a'), v(140, 'v');
    // The lengths are 0x96 = 150 and 0x8c = 140, leaving 22 and 12 bytes for the second chunks.
    // The reader needs a separate partial body and header per chunk stream, or the c4 and c6
    // chunks would mix.
    const QByteArray bytes = hex("04 00 00 0a 00 00 96 08 01 00 00 00") + a.left(128) +
                             hex("06 00 00 14 00 00 8c 09 01 00 00 00") + v.left(128) + hex("c4") + a.mid(128) +
                             hex("c6") + v.mid(128);
    ChunkReader r;
    auto got = readAll(bytes, r);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, 8);
    EXPECT_EQ(got[0].timestamp, 10u);
    EXPECT_EQ(got[0].body, a);
    EXPECT_EQ(got[1].type, 9);
    EXPECT_EQ(got[1].timestamp, 20u);
    EXPECT_EQ(got[1].body, v);
}

TEST(Chunk, TypeThreeNewMessagesRepeatTheLastDelta) {
    // fmt 0 at 100, fmt 2 delta 33, then two fmt 3 headers: 133, 166, 199.
    const QByteArray bytes = hex("05 00 00 64 00 00 01 08 01 00 00 00 aa 85 00 00 21 bb c5 cc c5 dd");
    ChunkReader r;
    auto got = readAll(bytes, r);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1].timestamp, 133u);
    EXPECT_EQ(got[2].timestamp, 166u);
    EXPECT_EQ(got[3].timestamp, 199u);
    EXPECT_EQ(got[3].body, hex("dd"));
}

TEST(Chunk, AbortDropsThePartialMessage) {
    // 128 of 200 bytes arrive, then message type 2 names chunk stream 3 as the one to drop.
    // Without that abort the fresh format 0 header on stream 3 would be an error, as the last case
    // of MalformedStreamsFail shows.
    const QByteArray bytes = hex("03 00 00 00 00 00 c8 14 00 00 00 00") + QByteArray(128, 'q') +
                             hex("02 00 00 00 00 00 04 02 00 00 00 00 00 00 00 03") +
                             hex("03 00 00 00 00 00 02 14 00 00 00 00 68 69");
    ChunkReader r;
    auto got = readAll(bytes, r);
    // The abort is itself handed to the caller as a message; the dropped one is not.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, 2);
    EXPECT_EQ(got[1].body, QByteArray("hi"));
}

TEST(Chunk, ZeroLengthMessage) {
    ChunkWriter w;
    ChunkReader r;
    // No byte follows the header, so the message has to be delivered as soon as the header is
    // complete.
    auto got = readAll(w.write(msgOf(3, 7, 20, 0, {})), r);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].body.isEmpty());
}

TEST(Chunk, MalformedStreamsFail) {
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"type 3 on a stream never seen", hex("c3 00")},
        {"chunk size zero", hex("02 00 00 00 00 00 04 01 00 00 00 00 00 00 00 00")},
        {"chunk size with the top bit", hex("02 00 00 00 00 00 04 01 00 00 00 00 80 00 00 01")},
        {"short set chunk size", hex("02 00 00 00 00 00 02 01 00 00 00 00 00 01")},
        {"message over the size limit", hex("03 00 00 00 ff ff ff 09 00 00 00 00")},
        {"new header before the message ended", hex("03 00 00 00 00 00 c8 14 00 00 00 00") + QByteArray(128, 'q') +
                                                    hex("03 00 00 00 00 00 02 14 00 00 00 00")},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // A new reader for each case, since failure is permanent. The first limit caps a single
        // message at 1 MiB, which the declared 0xffffff bytes exceed before any body arrives.
        ChunkReader r(ChunkLimits{1u << 20, 4u << 20});
        readAll(bytes, r);
        EXPECT_TRUE(r.failed());
        EXPECT_FALSE(r.error().isEmpty());
        // This is a complete, well-formed one-byte message, so an empty next() can be due only to
        // the earlier failure.
        r.append(hex("03 00 00 00 00 00 01 14 00 00 00 00 01"));
        EXPECT_FALSE(r.next().has_value());  // failed for good
    }
}

TEST(Chunk, HugeChunkSizesAreCappedWithoutChangingTheReading) {
    ChunkReader r;
    // 0x7fffffff is legal because its top bit is clear. The 300-byte body has no continuation
    // header, so the capped size must still be at least 300 for it to be read whole.
    const QByteArray bytes = hex("02 00 00 00 00 00 04 01 00 00 00 00 7f ff ff ff") +
                             hex("03 00 00 00 00 01 2c 14 00 00 00 00") + QByteArray(300, 'x');
    auto got = readAll(bytes, r);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(r.chunkSize(), kMaxEffectiveChunkSize);
    EXPECT_EQ(got[1].body.size(), 300);
}

TEST(Chunk, PartialMessagesAreBoundedTogether) {
    // Two 1000-byte messages begun on two chunk streams against a 1500-byte budget.
    ChunkReader r(ChunkLimits{4096, 1500});
    QByteArray bytes;
    bytes += hex("02 00 00 00 00 00 04 01 00 00 00 00 00 00 03 20");  // chunk size 800
    bytes += hex("03 00 00 00 00 03 e8 14 00 00 00 00") + QByteArray(800, 'a');
    bytes += hex("04 00 00 00 00 03 e8 14 00 00 00 00") + QByteArray(800, 'b');
    readAll(bytes, r);
    EXPECT_TRUE(r.failed());
}
