#pragma once
// One FLV video tag body, as an RTMP video message carries it: the frame type and codec id of
// its first byte, then the codec's own header (none, one adjustment byte, or the AVC packet type
// and composition time), then the payload.

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace qv::video {

// FLV codec ids of the tag's low nibble.
namespace flv {
inline constexpr int SORENSON_H263 = 2;
inline constexpr int SCREEN_VIDEO = 3;
inline constexpr int VP6 = 4;
inline constexpr int VP6_ALPHA = 5;
inline constexpr int SCREEN_VIDEO_2 = 6;
inline constexpr int AVC = 7;
}  // namespace flv

// How a codec lays out the bytes between the tag's first byte and its payload.
enum class TagLayout {
    Plain,     // the payload follows at once (Sorenson H.263, screen video)
    Vp6,       // one byte of crop adjustment first
    Vp6Alpha,  // VP6 with alpha: the adjustment byte and a 24-bit offset of the alpha plane
    Avc,       // packet type (0 decoder configuration, 1 pictures, 2 end of sequence) and a 24-bit
               // signed composition time
};

struct FlvVideoTag {
    enum class Kind { Picture, Config, EndOfSequence, Command };
    int frameType = 0;  // 1 key, 2 inter, 3 disposable inter, 4 generated key, 5 command
    int codecId = 0;
    Kind kind = Kind::Picture;
    std::int32_t compositionTime = 0;  // AVC only, in milliseconds
    std::uint8_t adjustment = 0;       // VP6 only
    QByteArray payload;                // the codec configuration or the coded picture

    bool keyFrame() const { return frameType == 1 || frameType == 4; }
};

// The layout of a codec id, when the codec is one we know.
std::optional<TagLayout> layoutOf(int codecId);

// Reads a tag body with the given layout; none when the body is too short for its header, the
// frame type is not one of FLV's, or an AVC packet type is unknown. A picture without payload
// is refused too, a command frame (type 5) keeps whatever follows as its payload.
std::optional<FlvVideoTag> parseVideoTag(const QByteArray& body, TagLayout layout);
// The codec id of a body's first byte, or none for an empty body.
std::optional<int> codecIdOf(const QByteArray& body);

}  // namespace qv::video
