#pragma once
// The audio tag bodies that RTMP streams carry: one header byte (format, rate, size, channels)
// and the codec's packet.

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace qv::audio {

enum class Codec { Speex, Nellymoser };

struct FlvAudioPacket {
    Codec codec = Codec::Speex;
    int sampleRate = 16000;
    QByteArray payload;  // the codec's packet, without the header byte
};

// The format ids of the FLV audio header.
constexpr int kFlvNellymoser16k = 4;
constexpr int kFlvNellymoser8k = 5;
constexpr int kFlvNellymoser = 6;
constexpr int kFlvSpeex = 11;

// Longest body accepted from a peer: far above one speech packet.
constexpr int kMaxAudioBody = 16 * 1024;

// Reads a body received from a peer. Empty for a codec this client does not play, a stereo
// header, an empty packet or an over-long body. (The sample-size bit means nothing to these
// compressed codecs and is not looked at.)
std::optional<FlvAudioPacket> readFlvAudio(const QByteArray& body);

// The header byte and the packet, as sent.
QByteArray writeFlvAudio(Codec codec, const QByteArray& payload);

}  // namespace qv::audio
