/*
 * Splits the raw bytes of an FLV video tag into header fields and payload. A caller peeks at the
 * codec id with codecIdOf, chooses a layout, then hands both to parseVideoTag, which trusts that
 * layout and does not check it against the codec id in the body. The functions share no state and
 * report bad input as nullopt.
 */
#include "qv/video/FlvVideoTag.h"

namespace qv::video {

std::optional<TagLayout> layoutOf(int codecId) {
    switch (codecId) {
    case flv::SORENSON_H263:
    case flv::SCREEN_VIDEO:
    case flv::SCREEN_VIDEO_2: return TagLayout::Plain;
    case flv::VP6: return TagLayout::Vp6;
    case flv::VP6_ALPHA: return TagLayout::Vp6Alpha;
    case flv::AVC: return TagLayout::Avc;
    default: return std::nullopt;
    }
}

std::optional<int> codecIdOf(const QByteArray& body) {
    if (body.isEmpty()) return std::nullopt;
    return static_cast<std::uint8_t>(body[0]) & 0x0F;
}

std::optional<FlvVideoTag> parseVideoTag(const QByteArray& body, TagLayout layout) {
    if (body.isEmpty()) return std::nullopt;
    const auto* b = reinterpret_cast<const std::uint8_t*>(body.constData());
    const qsizetype n = body.size();
    FlvVideoTag t;
    // A first byte of 0x17 gives frame type 1 and codec id 7, an AVC key frame.
    t.frameType = b[0] >> 4;
    t.codecId = b[0] & 0x0F;
    if (t.frameType < 1 || t.frameType > 5) return std::nullopt;
    if (t.frameType == 5) {
        // A video info or command frame carries no picture.
        t.kind = FlvVideoTag::Kind::Command;
        t.payload = body.mid(1);
        return t;
    }
    qsizetype at = 1;
    switch (layout) {
    case TagLayout::Plain: break;
    case TagLayout::Vp6:
        if (n < 2) return std::nullopt;
        t.adjustment = b[1];
        at = 2;
        break;
    case TagLayout::Vp6Alpha:
        if (n < 5) return std::nullopt;
        t.adjustment = b[1];
        at = 5;
        break;
    case TagLayout::Avc: {
        if (n < 5) return std::nullopt;
        switch (b[1]) {
        case 0: t.kind = FlvVideoTag::Kind::Config; break;
        case 1: t.kind = FlvVideoTag::Kind::Picture; break;
        case 2: t.kind = FlvVideoTag::Kind::EndOfSequence; break;
        default: return std::nullopt;
        }
        std::int32_t ct = (std::int32_t(b[2]) << 16) | (std::int32_t(b[3]) << 8) | b[4];
        // Sign-extends the 24-bit value: bytes FF FF D8 read as 16777176, less 16777216 gives -40.
        if (ct & 0x800000) ct -= 0x1000000;
        t.compositionTime = ct;
        at = 5;
        break;
    }
    }
    t.payload = body.mid(at);
    // Only an end of sequence may be empty here; commands have already returned above.
    if (t.kind != FlvVideoTag::Kind::EndOfSequence && t.payload.isEmpty()) return std::nullopt;
    return t;
}

}  // namespace qv::video
