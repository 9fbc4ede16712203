#include "qv/audio/FlvAudio.h"

namespace qv::audio {

std::optional<FlvAudioPacket> readFlvAudio(const QByteArray& body) {
    if (body.size() < 2 || body.size() > kMaxAudioBody) return std::nullopt;
    const auto h = std::uint8_t(body[0]);
    const int format = h >> 4;
    const int rateBits = (h >> 2) & 3;
    const bool stereo = h & 1;
    if (stereo) return std::nullopt;
    FlvAudioPacket p;
    switch (format) {
    case kFlvSpeex:
        // Speex in FLV is always wide-band at 16 kHz, whatever the rate bits say.
        p.codec = Codec::Speex;
        p.sampleRate = 16000;
        break;
    case kFlvNellymoser8k:
        p.codec = Codec::Nellymoser;
        p.sampleRate = 8000;
        break;
    case kFlvNellymoser16k:
        p.codec = Codec::Nellymoser;
        p.sampleRate = 16000;
        break;
    case kFlvNellymoser: {
        static constexpr int rates[] = {5512, 11025, 22050, 44100};
        p.codec = Codec::Nellymoser;
        p.sampleRate = rates[rateBits];
        break;
    }
    default: return std::nullopt;
    }
    p.payload = body.mid(1);
    return p;
}

QByteArray writeFlvAudio(Codec codec, const QByteArray& payload) {
    // Speex: format 11, 16-bit mono (rate bits unused); Nellymoser at 8 kHz: format 5.
    const char header = codec == Codec::Speex ? char(0xB2) : char(0x52);
    QByteArray out;
    out.reserve(payload.size() + 1);
    out.append(header);
    out.append(payload);
    return out;
}

}  // namespace qv::audio
