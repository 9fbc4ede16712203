// FLV video tags as a stream carries them, into the tag reader and the picture decoder. The
// input is read as an FLV file (any header), each tag cut at its declared size; a sequence that
// runs past the end keeps what is there. The decoder has small picture limits, so that a
// hostile size cannot allocate much, and every picture it gives must keep within them.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "qv/video/FlvVideoTag.h"
#include "qv/video/PictureDecoder.h"

using namespace qv::video;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DecoderLimits limits{640, 640LL * 480, 1 << 20};
    PictureDecoder decoder(webcamCodecs(), limits);
    const QByteArray in = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype at = 0;
    if (in.startsWith("FLV") && in.size() >= 9) {
        const auto u = [&](qsizetype i) { return std::uint32_t(std::uint8_t(in[i])); };
        at = qsizetype((u(5) << 24 | u(6) << 16 | u(7) << 8 | u(8)) & 0xFFFF) + 4;
    }
    int tags = 0;
    while (at + 11 <= in.size() && tags++ < 400) {
        const auto u = [&](qsizetype i) { return std::uint32_t(std::uint8_t(in[i])); };
        const std::uint32_t type = u(at), len = u(at + 1) << 16 | u(at + 2) << 8 | u(at + 3);
        const QByteArray body = in.mid(at + 11, len);
        at += 11 + qsizetype(len) + 4;
        if (type != 9) continue;
        for (TagLayout l : {TagLayout::Plain, TagLayout::Vp6, TagLayout::Vp6Alpha, TagLayout::Avc}) {
            if (const auto t = parseVideoTag(body, l); t && t->payload.size() >= body.size()) std::abort();
        }
        for (const QVideoFrame& f : decoder.decode(body)) {
            if (f.width() > limits.maxSide || f.height() > limits.maxSide ||
                std::int64_t(f.width()) * f.height() > limits.maxPixels)
                std::abort();
        }
    }
    return 0;
}
