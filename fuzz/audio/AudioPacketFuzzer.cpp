// Any bytes as one received audio tag body, through the reader and, when it takes them, the
// decoder the player would use. A packet decodes to a bounded number of samples.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "qv/audio/AudioCodec.h"
#include "qv/audio/FlvAudio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::map<std::pair<int, int>, std::unique_ptr<qv::audio::AudioDecoder>> decoders;
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto packet = qv::audio::readFlvAudio(body);
    if (!packet) return 0;
    if (packet->payload.isEmpty() || packet->payload.size() + 1 != body.size()) std::abort();
    auto& d = decoders[{int(packet->codec), packet->sampleRate}];
    // Decoders keep state from packet to packet, as a stream's does.
    if (!d) d = std::make_unique<qv::audio::AudioDecoder>(packet->codec, packet->sampleRate);
    std::vector<std::int16_t> out;
    d->decode(packet->payload, out);
    if (out.size() > std::size_t(qv::audio::AudioDecoder::kMaxSamplesPerPacket)) std::abort();
    return 0;
}
