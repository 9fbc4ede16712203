// One target over the chunk reader and the AMF decoders. The first byte picks the way in:
// 0 the chunk reader, with every message it yields decoded as the client would; 1 AMF0 values;
// 2 AMF3 values. Decoded values are written again (AMF3 keeps the graph's sharing, so its size
// stays bounded) to reach the writer with what the reader accepts.
#include <cstddef>
#include <cstdint>

#include "qv/rtmp/Amf.h"
#include "qv/rtmp/Chunk.h"
#include "qv/rtmp/Messages.h"

using namespace qv::rtmp;

namespace {
void touch(const Value& v) {
    AmfWriter w;
    w.writeAmf3(v);
    (void)v.text();
}

void decodeMessage(const Message& m) {
    const DecodeLimits limits;
    switch (m.type) {
    case msg::CommandAmf0:
    case msg::CommandAmf3:
        if (auto c = decodeCommand(m.body, m.type == msg::CommandAmf3, limits)) {
            touch(c->commandObject);
            for (const auto& a : c->args) touch(a);
            (void)encodeCommand(*c, ObjectEncoding::Amf3);
        }
        break;
    case msg::SharedObjectAmf0:
    case msg::SharedObjectAmf3:
        if (auto so = decodeSharedObject(m.body, m.type == msg::SharedObjectAmf3, limits))
            (void)encodeSharedObject(*so, ObjectEncoding::Amf3);
        break;
    case msg::DataAmf0:
    case msg::DataAmf3:
        if (auto d = decodeData(m.body, m.type == msg::DataAmf3, limits))
            for (const auto& v : d->values) touch(v);
        break;
    case msg::UserControl: (void)parseUserControl(m.body); break;
    default: break;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char* p = reinterpret_cast<const char*>(data + 1);
    const std::size_t n = size - 1;
    switch (data[0] % 3) {
    case 0: {
        ChunkReader r(ChunkLimits{1u << 20, 4u << 20});
        ChunkWriter w;
        // Fed in two pieces, so that a chunk cut between reads is exercised too.
        r.append(p, n / 2);
        while (auto m = r.next()) decodeMessage(*m);
        r.append(p + n / 2, n - n / 2);
        while (auto m = r.next()) {
            decodeMessage(*m);
            (void)w.write(*m);
        }
        break;
    }
    case 1: {
        AmfReader r(p, n);
        while (!r.atEnd())
            if (auto v = r.readAmf0())
                touch(*v);
            else
                break;
        break;
    }
    case 2: {
        AmfReader r(p, n);
        while (!r.atEnd())
            if (auto v = r.readAmf3())
                touch(*v);
            else
                break;
        break;
    }
    }
    return 0;
}
