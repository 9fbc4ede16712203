/*
 * Decompresses zlib and LZMA data into byte arrays whose size the caller bounds. Damaged data
 * fails, but input that merely ends early gives a shorter array, so callers must compare the size
 * with what they need.
 */
#include "qv/swf/Internal.h"

#include <lzma.h>
#include <zlib.h>

#include <cstring>

namespace qv::swf {

QByteArray inflateZlib(const uint8_t* data, size_t size, size_t cap) {
    // The destructor frees zlib's state on every way out of the function; the zeroed struct also
    // selects zlib's default allocators.
    struct Stream {
        z_stream zs;
        Stream() { std::memset(&zs, 0, sizeof zs); }
        ~Stream() { inflateEnd(&zs); }
    } s;
    if (inflateInit(&s.zs) != Z_OK) fail(Failure::Malformed, QStringLiteral("cannot start decompression"));
    QByteArray out;
    // A first guess that doubles up to the cap: 100 input bytes with a cap of 10000 get 4096, then
    // 8192, then 10000.
    out.resize(qsizetype(std::min<size_t>(cap, std::max<size_t>(size * 4, 4096))));
    s.zs.next_in = const_cast<Bytef*>(data);
    s.zs.avail_in = uInt(std::min<size_t>(size, 0x7fffffff));
    size_t produced = 0;
    while (true) {
        if (produced == size_t(out.size())) {
            // Every caller knows the size it needs: what lies past it is never read.
            if (produced >= cap) break;
            out.resize(qsizetype(std::min<size_t>(cap, produced * 2)));
        }
        s.zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        s.zs.avail_out = uInt(size_t(out.size()) - produced);
        const int rc = inflate(&s.zs, Z_NO_FLUSH);
        produced = size_t(out.size()) - s.zs.avail_out;
        if (rc == Z_STREAM_END) break;
        // Z_BUF_ERROR only means that no progress was possible; the loop then grows the output or
        // ends.
        if (rc != Z_OK && rc != Z_BUF_ERROR) fail(Failure::Malformed, QStringLiteral("compressed data is damaged"));
        if (s.zs.avail_in == 0 && s.zs.avail_out > 0) break;  // input ended early: the caller sees a short result
    }
    out.resize(qsizetype(produced));
    return out;
}

QByteArray inflateSwfLzma(const uint8_t* data, size_t size, size_t expected, size_t cap) {
    // Body: UI32 compressed length, 5 bytes of LZMA properties, then the raw stream. Rewritten
    // as a .lzma ("alone") header with the known uncompressed length for liblzma's decoder.
    if (size < 9) fail(Failure::Truncated, QStringLiteral("the compressed header is cut short"));
    // Checked before the output is allocated, since the whole expected length is reserved at once.
    if (expected > cap) fail(Failure::OverLimit, QStringLiteral("the document decompresses past its size limit"));
    uint8_t header[13];
    std::memcpy(header, data + 4, 5);
    quint64 len = expected;
    // The length is stored low byte first: 1000 becomes E8 03 and six zero bytes.
    for (int i = 0; i < 8; ++i) header[5 + i] = uint8_t(len >> (8 * i));

    lzma_stream ls = LZMA_STREAM_INIT;
    // The decoder may use up to 96 MiB; needing more is reported below as over the limit.
    if (lzma_alone_decoder(&ls, 96u << 20) != LZMA_OK)
        fail(Failure::Malformed, QStringLiteral("cannot start decompression"));
    QByteArray out;
    out.resize(qsizetype(expected));
    ls.next_out = reinterpret_cast<uint8_t*>(out.data());
    ls.avail_out = expected;
    ls.next_in = header;
    ls.avail_in = sizeof header;
    // The rebuilt header goes in as its own buffer, so the input need not be copied behind it.
    lzma_ret rc = lzma_code(&ls, LZMA_RUN);
    if (rc == LZMA_OK) {
        ls.next_in = data + 9;
        ls.avail_in = size - 9;
        while (rc == LZMA_OK && ls.avail_out > 0 && ls.avail_in > 0) rc = lzma_code(&ls, LZMA_RUN);
        // Input has run out with output still missing, so the decoder is told that no more will
        // come.
        if (rc == LZMA_OK && ls.avail_out > 0) rc = lzma_code(&ls, LZMA_FINISH);
    }
    const size_t produced = expected - ls.avail_out;
    // Released before the error check, because fail() would skip it.
    lzma_end(&ls);
    if (rc != LZMA_OK && rc != LZMA_STREAM_END && rc != LZMA_BUF_ERROR)
        fail(rc == LZMA_MEMLIMIT_ERROR ? Failure::OverLimit : Failure::Malformed,
             QStringLiteral("compressed data is damaged"));
    out.resize(qsizetype(produced));
    return out;
}

}  // namespace qv::swf
