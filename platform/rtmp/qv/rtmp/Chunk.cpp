/*
 * Turns RTMP messages into chunks and back. The reader takes chunks off its buffer, gathers each
 * chunk stream's payload separately, and hands out a message once its announced length has
 * arrived. The writer picks the shortest header that the last message on the same chunk stream
 * allows, then splits the body by chunk size. Both sides keep per-stream header state that later
 * headers lean on, so chunks must be read in exactly the order they were written.
 */
#include "qv/rtmp/Chunk.h"

namespace qv::rtmp {

namespace {
std::uint32_t be24(const unsigned char* p) { return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]; }
std::uint32_t be32(const unsigned char* p) { return (std::uint32_t(p[0]) << 24) | be24(p + 1); }
// The message stream id is the one header field sent low byte first.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
void put24(QByteArray& o, std::uint32_t v) {
    o.append(char(v >> 16));
    o.append(char(v >> 8));
    o.append(char(v));
}
void put32(QByteArray& o, std::uint32_t v) {
    o.append(char(v >> 24));
    put24(o, v);
}
void putLe32(QByteArray& o, std::uint32_t v) {
    o.append(char(v));
    o.append(char(v >> 8));
    o.append(char(v >> 16));
    o.append(char(v >> 24));
}
// A 24-bit time field holding this value means that the real time follows in four more bytes.
constexpr std::uint32_t kExtended = 0xFFFFFF;
}  // namespace

// Keeps the first reason only. Once set, the flag makes further next() calls return nothing.
bool ChunkReader::fail(const QString& why) {
    if (!failed_) {
        failed_ = true;
        error_ = why;
    }
    return false;
}

// Removing consumed bytes shifts the rest of the buffer, so it waits until all are consumed or
// more than 65536 have piled up.
void ChunkReader::compact() {
    if (pos_ > 0 && (pos_ >= buffer_.size() || pos_ > 65536)) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
}

// Nothing means either that more bytes are needed or that the reader has failed. An incomplete
// chunk leaves pos_ and the stream's header fields alone, so its header is parsed afresh on the
// next call.
std::optional<Message> ChunkReader::next() {
    while (!failed_) {
        compact();
        const auto* p = reinterpret_cast<const unsigned char*>(buffer_.constData()) + pos_;
        const std::size_t avail = static_cast<std::size_t>(buffer_.size() - pos_);
        std::size_t n = 0;
        if (avail < 1) return std::nullopt;
        const int fmt = p[0] >> 6;
        std::uint32_t csid = p[0] & 0x3F;
        n = 1;
        if (csid == 0) {
            if (avail < 2) return std::nullopt;
            csid = 64 + p[1];
            n = 2;
        } else if (csid == 1) {
            if (avail < 3) return std::nullopt;
            // The low byte comes first: id 1000 is sent as 936, bytes 0xA8 0x03, and 64 + 168 +
            // 256 * 3 gives 1000 again.
            csid = 64 + p[1] + 256u * p[2];
            n = 3;
        }
        static constexpr std::size_t kHeaderSize[4] = {11, 7, 3, 0};
        if (avail < n + kHeaderSize[fmt]) return std::nullopt;
        StreamState& st = streams_[csid];
        if (fmt == 3 && !st.known) {
            fail(QStringLiteral("chunk stream %1 continues a header it never had").arg(csid));
            return std::nullopt;
        }
        if (fmt != 3 && st.inMessage) {
            fail(QStringLiteral("chunk stream %1 starts a message before the last one ended").arg(csid));
            return std::nullopt;
        }
        // Fields that a shorter header leaves out keep the values of the stream's previous header.
        std::uint32_t tsField = 0, length = st.length, streamId = st.streamId;
        std::uint8_t type = st.type;
        const unsigned char* h = p + n;
        if (fmt <= 2) tsField = be24(h);
        if (fmt <= 1) {
            length = be24(h + 3);
            type = h[6];
        }
        if (fmt == 0) streamId = le32(h + 7);
        n += kHeaderSize[fmt];
        // A type 3 header has no time field to test, so the last full or partial header decides
        // whether four extra bytes precede the payload. Missing them would shift the payload by
        // four.
        const bool extended = fmt <= 2 ? tsField == kExtended : st.extended;
        std::uint32_t extValue = 0;
        if (extended) {
            if (avail < n + 4) return std::nullopt;
            extValue = be32(p + n);
            n += 4;
        }
        if (length > limits_.maxMessageSize) {
            fail(QStringLiteral("message of %1 bytes is over the limit").arg(length));
            return std::nullopt;
        }
        const bool starting = !st.inMessage;
        const std::uint32_t already = starting ? 0 : static_cast<std::uint32_t>(st.partial.size());
        // Cannot wrap: mid-message only type 3 gets here, so length is still the one the partial
        // body was measured against.
        const std::uint32_t payload = std::min(chunkSize_, length - already);
        if (avail < n + payload) return std::nullopt;
        if (buffered_ + payload > limits_.maxBufferedBytes) {
            fail(QStringLiteral("too many bytes in partial messages"));
            return std::nullopt;
        }

        // The whole chunk is here: commit it.
        const std::uint32_t value = extended ? extValue : tsField;
        if (fmt == 0) {
            st.timestamp = value;
            st.delta = value;
        } else if (fmt == 1 || fmt == 2) {
            st.delta = value;
            st.timestamp += value;
        } else if (starting) {
            st.timestamp += st.delta;
        }
        if (fmt <= 2) st.extended = extended;
        st.known = true;
        st.length = length;
        st.type = type;
        st.streamId = streamId;
        st.partial.append(reinterpret_cast<const char*>(p + n), payload);
        buffered_ += payload;
        st.inMessage = true;
        pos_ += static_cast<qsizetype>(n + payload);

        if (static_cast<std::uint32_t>(st.partial.size()) < length) continue;
        Message m;
        m.chunkStreamId = csid;
        m.timestamp = st.timestamp;
        m.type = st.type;
        m.streamId = st.streamId;
        m.body = std::move(st.partial);
        st.partial = QByteArray();
        st.inMessage = false;
        buffered_ -= static_cast<std::size_t>(m.body.size());

        // Acted on before returning, because a new chunk size already applies to the next chunk.
        // The message still goes to the caller.
        if (m.type == 1 || m.type == 2) {
            if (m.body.size() < 4) {
                fail(QStringLiteral("short protocol control message"));
                return std::nullopt;
            }
            const std::uint32_t v = be32(reinterpret_cast<const unsigned char*>(m.body.constData()));
            if (m.type == 1) {
                if (v == 0 || (v & 0x80000000u)) {
                    fail(QStringLiteral("invalid chunk size %1").arg(v));
                    return std::nullopt;
                }
                chunkSize_ = std::min(v, kMaxEffectiveChunkSize);
            } else {
                // An abort names a chunk stream. Its partial body is dropped and uncounted, but
                // its header fields stay for later short headers.
                auto it = streams_.find(v);
                if (it != streams_.end() && it->second.inMessage) {
                    buffered_ -= static_cast<std::size_t>(it->second.partial.size());
                    it->second.partial.clear();
                    it->second.inMessage = false;
                }
            }
        }
        return m;
    }
    return std::nullopt;
}

// At least 1, or the loop in write() would never advance. Writing a chunk size message does not
// change this value, so call this after writing one, as the receiver switches once that message is
// complete.
void ChunkWriter::setChunkSize(std::uint32_t size) {
    chunkSize_ = std::clamp<std::uint32_t>(size, 1, kMaxEffectiveChunkSize);
}

QByteArray ChunkWriter::write(const Message& m) {
    QByteArray out;
    write(m, out);
    return out;
}

void ChunkWriter::write(const Message& m, QByteArray& out) {
    StreamState& st = streams_[m.chunkStreamId];
    const auto length = static_cast<std::uint32_t>(m.body.size());
    int fmt;
    std::uint32_t value;
    // Deltas are unsigned, so a timestamp that goes back needs a full header with the absolute
    // time.
    if (!st.known || m.streamId != st.streamId || m.timestamp < st.timestamp) {
        fmt = 0;
        value = m.timestamp;
    } else {
        value = m.timestamp - st.timestamp;
        if (length != st.length || m.type != st.type)
            fmt = 1;
        else if (value != st.delta || st.lastFmt == 0)
            fmt = 2;
        else
            fmt = 3;
    }
    const bool extended = value >= kExtended;

    auto basicHeader = [&](int f) {
        const std::uint32_t id = m.chunkStreamId;
        if (id >= 2 && id <= 63) {
            out.append(char((f << 6) | id));
        } else if (id >= 64 && id <= 319) {
            out.append(char(f << 6));
            out.append(char(id - 64));
        } else {
            out.append(char((f << 6) | 1));
            out.append(char((id - 64) & 0xFF));
            out.append(char((id - 64) >> 8));
        }
    };
    basicHeader(fmt);
    if (fmt <= 2) put24(out, extended ? kExtended : value);
    if (fmt <= 1) {
        put24(out, length);
        out.append(char(m.type));
    }
    if (fmt == 0) putLe32(out, m.streamId);
    if (extended) put32(out, value);

    std::uint32_t sent = 0;
    // Runs once even for an empty body, which is sent as a header alone.
    do {
        if (sent > 0) {
            basicHeader(3);
            // Continuations repeat the extended time, as the reader expects.
            if (extended) put32(out, value);
        }
        const std::uint32_t part = std::min(chunkSize_, length - sent);
        out.append(m.body.constData() + sent, part);
        sent += part;
    } while (sent < length);

    st.known = true;
    st.timestamp = m.timestamp;
    st.delta = value;
    st.length = length;
    st.type = m.type;
    st.streamId = m.streamId;
    st.lastFmt = fmt == 3 ? st.lastFmt : fmt;
}

}  // namespace qv::rtmp
