#pragma once
// RTMP chunk streams: messages split into chunks with fmt 0-3 headers, and put back together.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

namespace qv::rtmp {

struct Message {
    std::uint32_t chunkStreamId = 3;
    std::uint32_t timestamp = 0;
    std::uint8_t type = 0;
    std::uint32_t streamId = 0;
    QByteArray body;
};

struct ChunkLimits {
    std::uint32_t maxMessageSize = 8u << 20;   // one reassembled message
    std::size_t maxBufferedBytes = 32u << 20;  // all partial messages together
};

constexpr std::uint32_t kDefaultChunkSize = 128;
// Messages are at most 2^24 - 1 bytes long, so a larger chunk size reads exactly like this one.
constexpr std::uint32_t kMaxEffectiveChunkSize = 0xFFFFFF;

// Reassembles messages from the bytes of one direction of a link. It applies Set Chunk Size
// (type 1) and Abort (type 2) itself as it reads them, before the chunks that follow, and still
// hands them on. A malformed chunk stops it for good (failed()).
class ChunkReader {
public:
    explicit ChunkReader(ChunkLimits limits = {}) : limits_(limits) {}

    void append(const char* data, std::size_t size) { buffer_.append(data, static_cast<qsizetype>(size)); }
    void append(const QByteArray& b) { buffer_.append(b); }
    // The next complete message, or nothing when more bytes are needed or the stream failed.
    std::optional<Message> next();

    bool failed() const { return failed_; }
    QString error() const { return error_; }
    std::uint32_t chunkSize() const { return chunkSize_; }

private:
    struct StreamState {
        bool known = false;
        std::uint32_t timestamp = 0;
        std::uint32_t delta = 0;
        std::uint32_t length = 0;
        std::uint8_t type = 0;
        std::uint32_t streamId = 0;
        bool extended = false;
        bool inMessage = false;
        QByteArray partial;
    };
    bool fail(const QString& why);
    void compact();

    ChunkLimits limits_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    std::uint32_t chunkSize_ = kDefaultChunkSize;
    std::map<std::uint32_t, StreamState> streams_;
    std::size_t buffered_ = 0;
    bool failed_ = false;
    QString error_;
};

// Splits messages into chunks, choosing the smallest header that the previous message of the
// same chunk stream allows. A new message goes with fmt 3 only after a fmt 1 or 2 header, where
// every reader agrees on the delta it repeats.
class ChunkWriter {
public:
    QByteArray write(const Message& m);
    void write(const Message& m, QByteArray& out);
    // Takes effect for the chunks written after it; values are clamped to 1..0xFFFFFF.
    void setChunkSize(std::uint32_t size);
    std::uint32_t chunkSize() const { return chunkSize_; }

private:
    struct StreamState {
        bool known = false;
        std::uint32_t timestamp = 0;
        std::uint32_t delta = 0;
        std::uint32_t length = 0;
        std::uint8_t type = 0;
        std::uint32_t streamId = 0;
        int lastFmt = 0;
    };
    std::uint32_t chunkSize_ = kDefaultChunkSize;
    std::map<std::uint32_t, StreamState> streams_;
};

}  // namespace qv::rtmp
