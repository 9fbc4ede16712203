#pragma once
// Bodies of RTMP messages: protocol control, user control, commands, data and shared objects.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

#include "qv/rtmp/Amf.h"

namespace qv::rtmp {

namespace msg {
enum : std::uint8_t {
    SetChunkSize = 1,
    Abort = 2,
    Acknowledgement = 3,
    UserControl = 4,
    WindowAckSize = 5,
    SetPeerBandwidth = 6,
    Audio = 8,
    Video = 9,
    DataAmf3 = 15,
    SharedObjectAmf3 = 16,
    CommandAmf3 = 17,
    DataAmf0 = 18,
    SharedObjectAmf0 = 19,
    CommandAmf0 = 20,
    Aggregate = 22,
};
}
namespace uc {
enum : std::uint16_t {
    StreamBegin = 0,
    StreamEof = 1,
    StreamDry = 2,
    SetBufferLength = 3,
    StreamIsRecorded = 4,
    PingRequest = 6,
    PingResponse = 7,
};
}

enum class ObjectEncoding { Amf0 = 0, Amf3 = 3 };

QByteArray u32Body(std::uint32_t v);  // Set Chunk Size, Abort, Acknowledgement, Window Ack Size
QByteArray peerBandwidthBody(std::uint32_t window, std::uint8_t limitType);
QByteArray userControlBody(std::uint16_t event, std::uint32_t a, std::optional<std::uint32_t> b = {});

struct UserControlEvent {
    std::uint16_t event = 0;
    std::uint32_t value = 0;   // stream id or ping timestamp
    std::uint32_t value2 = 0;  // buffer length of Set Buffer Length
};
std::optional<UserControlEvent> parseUserControl(const QByteArray& body);

struct Command {
    QString name;
    double transactionId = 0;
    Value commandObject = Value::null();
    std::vector<Value> args;
};

// The body of a command message. With AMF3 the body starts with the 0 byte of an AMF3 command
// message; the name and transaction id stay AMF0, scalars stay AMF0 (every server reads those)
// and objects, arrays, dates and byte arrays switch to AMF3.
QByteArray encodeCommand(const Command& c, ObjectEncoding enc);
// A command from a message of type 20 (AMF0) or 17 (AMF3, first byte skipped), whatever
// encoding the link announced.
std::optional<Command> decodeCommand(const QByteArray& body, bool amf3Message, const DecodeLimits& limits,
                                     QString* error = nullptr);

// A data message (onMetaData and the like): a name and values.
struct DataMessage {
    QString name;
    std::vector<Value> values;
};
std::optional<DataMessage> decodeData(const QByteArray& body, bool amf3Message, const DecodeLimits& limits);
QByteArray encodeData(const DataMessage& d, ObjectEncoding enc);

namespace so {
enum : std::uint8_t {
    Use = 1,
    Release = 2,
    RequestChange = 3,
    Change = 4,
    Success = 5,
    SendMessage = 6,
    Status = 7,
    Clear = 8,
    Remove = 9,
    RequestRemove = 10,
    UseSuccess = 11,
};
}

struct SharedObjectEvent {
    std::uint8_t type = 0;
    // Change and RequestChange: the changed entries; Success, Remove: their names (value undefined).
    std::vector<std::pair<QString, Value>> entries;
    // SendMessage: the handler name and its arguments.
    QString method;
    std::vector<Value> args;
    // Status: the code and the level.
    QString code, level;
};

struct SharedObjectMessage {
    QString name;
    std::uint32_t version = 0;
    bool persistent = false;
    std::vector<SharedObjectEvent> events;
};

QByteArray encodeSharedObject(const SharedObjectMessage& m, ObjectEncoding enc);
std::optional<SharedObjectMessage> decodeSharedObject(const QByteArray& body, bool amf3Message,
                                                      const DecodeLimits& limits, QString* error = nullptr);

}  // namespace qv::rtmp
