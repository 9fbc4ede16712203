/*
 * Translates RTMP message bodies to and from plain structs, writing through AmfWriter and reading
 * through AmfReader. The decoders take fields in the order the encoders write them, and return
 * nothing rather than a partial result when a required part is missing or malformed. In AMF3 form
 * a body gains one leading byte, and writeArg then picks the encoding value by value.
 * Shared-object bodies use a second writer or reader for each event, because every event carries
 * its own length.
 */
#include "qv/rtmp/Messages.h"

namespace qv::rtmp {

QByteArray u32Body(std::uint32_t v) {
    AmfWriter w;
    w.writeU32(v);
    return w.take();
}

QByteArray peerBandwidthBody(std::uint32_t window, std::uint8_t limitType) {
    AmfWriter w;
    w.writeU32(window);
    w.writeU8(limitType);
    return w.take();
}

// The second word is written only when given: a ping response is 2 + 4 = 6 bytes, a Set Buffer
// Length 2 + 4 + 4 = 10.
QByteArray userControlBody(std::uint16_t event, std::uint32_t a, std::optional<std::uint32_t> b) {
    AmfWriter w;
    w.writeU16(event);
    w.writeU32(a);
    if (b) w.writeU32(*b);
    return w.take();
}

// Event numbers up to 7 must carry a 4-byte value, so a lone 2-byte body with event 6 is rejected.
// A higher number with nothing after it is accepted and leaves value at 0.
std::optional<UserControlEvent> parseUserControl(const QByteArray& body) {
    AmfReader r(body.constData(), static_cast<std::size_t>(body.size()));
    auto ev = r.readU16();
    if (!ev) return std::nullopt;
    UserControlEvent e;
    e.event = *ev;
    // Events of other types may carry fewer bytes (buffer empty/ready carry 4, some none).
    if (auto a = r.readU32())
        e.value = *a;
    else if (e.event <= uc::PingResponse)
        return std::nullopt;
    if (e.event == uc::SetBufferLength) {
        auto b = r.readU32();
        if (!b) return std::nullopt;
        e.value2 = *b;
    }
    return e;
}

namespace {
// Picks the values that leave AMF0 on an AMF3 link. Integer is among them although it is a scalar;
// a type not listed here stays AMF0.
bool isComplex(const Value& v) {
    switch (v.type()) {
    case Type::Object:
    case Type::EcmaArray:
    case Type::StrictArray:
    case Type::Date:
    case Type::ByteArray:
    case Type::Xml:
    case Type::Integer: return true;
    default: return false;
    }
}
// The choice is made for each value separately, so one body can mix AMF0 scalars with AMF3
// objects. With enc set to Amf0 nothing switches.
void writeArg(AmfWriter& w, const Value& v, ObjectEncoding enc) {
    if (enc == ObjectEncoding::Amf3 && isComplex(v))
        w.writeSwitchedAmf3(v);
    else
        w.writeAmf0(v);
}
}  // namespace

// Writes the name, transaction id, command object and arguments in that order, which decodeCommand
// relies on. The command object is always written, even when null, so the first argument is never
// taken for it.
QByteArray encodeCommand(const Command& c, ObjectEncoding enc) {
    AmfWriter w;
    if (enc == ObjectEncoding::Amf3) w.writeU8(0);
    w.writeAmf0(Value::string(c.name));
    w.writeAmf0(Value::number(c.transactionId));
    writeArg(w, c.commandObject, enc);
    for (const auto& a : c.args) writeArg(w, a, enc);
    return w.take();
}

// Fills error only on failure and only if the pointer is set. One malformed value rejects the
// whole command, so callers never see a shortened argument list.
std::optional<Command> decodeCommand(const QByteArray& body, bool amf3Message, const DecodeLimits& limits,
                                     QString* error) {
    AmfReader r(body.constData(), static_cast<std::size_t>(body.size()), limits);
    // The leading byte is consumed but its value is not checked; only its absence is an error.
    if (amf3Message && !r.readU8()) {
        if (error) *error = QStringLiteral("empty AMF3 command");
        return std::nullopt;
    }
    Command c;
    auto name = r.readAmf0();
    auto txn = name ? r.readAmf0() : std::nullopt;
    // The transaction id is read only if the name was. The reader's own error is passed on when
    // decoding failed; the fixed text covers values that decoded but have the wrong type.
    if (!name || !txn || !name->isString() || !txn->isNumeric()) {
        if (error) *error = r.failed() ? r.error() : QStringLiteral("command without name or transaction id");
        return std::nullopt;
    }
    c.name = name->toString();
    c.transactionId = txn->toNumber();
    // A body that ends after the transaction id is valid: the command object keeps its null
    // default and args stays empty.
    if (!r.atEnd()) {
        auto obj = r.readAmf0();
        if (!obj) {
            if (error) *error = r.error();
            return std::nullopt;
        }
        c.commandObject = *obj;
    }
    while (!r.atEnd()) {
        auto v = r.readAmf0();
        if (!v) {
            if (error) *error = r.error();
            return std::nullopt;
        }
        c.args.push_back(std::move(*v));
    }
    return c;
}

// Same layout as a command without transaction id and command object. Failures carry no text,
// since the caller just drops the message.
std::optional<DataMessage> decodeData(const QByteArray& body, bool amf3Message, const DecodeLimits& limits) {
    AmfReader r(body.constData(), static_cast<std::size_t>(body.size()), limits);
    if (amf3Message && !r.readU8()) return std::nullopt;
    auto name = r.readAmf0();
    if (!name || !name->isString()) return std::nullopt;
    DataMessage d;
    d.name = name->toString();
    while (!r.atEnd()) {
        auto v = r.readAmf0();
        if (!v) return std::nullopt;
        d.values.push_back(std::move(*v));
    }
    return d;
}

QByteArray encodeData(const DataMessage& d, ObjectEncoding enc) {
    AmfWriter w;
    if (enc == ObjectEncoding::Amf3) w.writeU8(0);
    w.writeAmf0(Value::string(d.name));
    for (const auto& v : d.values) writeArg(w, v, enc);
    return w.take();
}

QByteArray encodeSharedObject(const SharedObjectMessage& m, ObjectEncoding enc) {
    AmfWriter w;
    if (enc == ObjectEncoding::Amf3) w.writeU8(0);
    w.writeShortString(m.name);
    w.writeU32(m.version);
    // Bit value 2 marks a persistent object, and decodeSharedObject tests the same bit. The zero
    // word after it fills the reserved field that the decoder requires to be present.
    w.writeU32(m.persistent ? 2 : 0);
    w.writeU32(0);
    for (const auto& e : m.events) {
        // The length stands before the data on the wire, so each event is first built in its own
        // writer and measured. Four bytes of data make an event of 1 + 4 + 4 = 9 bytes.
        AmfWriter d;
        switch (e.type) {
        case so::RequestChange:
        case so::Change:
            for (const auto& [k, v] : e.entries) {
                d.writeShortString(k);
                writeArg(d, v, enc);
            }
            break;
        case so::Success:
        case so::Remove:
        case so::RequestRemove:
            for (const auto& s : e.entries) d.writeShortString(s.first);
            break;
        case so::SendMessage:
            d.writeAmf0(Value::string(e.method));
            for (const auto& a : e.args) writeArg(d, a, enc);
            break;
        case so::Status:
            d.writeShortString(e.code);
            d.writeShortString(e.level);
            break;
        // Events such as Use and Release go out with length 0, five bytes in all.
        default: break;
        }
        const QByteArray data = d.take();
        w.writeU8(e.type);
        w.writeU32(static_cast<std::uint32_t>(data.size()));
        w.writeRaw(data);
    }
    return w.take();
}

std::optional<SharedObjectMessage> decodeSharedObject(const QByteArray& body, bool amf3Message,
                                                      const DecodeLimits& limits, QString* error) {
    auto bad = [error](const QString& why) -> std::optional<SharedObjectMessage> {
        if (error) *error = why;
        return std::nullopt;
    };
    AmfReader r(body.constData(), static_cast<std::size_t>(body.size()), limits);
    if (amf3Message && !r.readU8()) return bad(QStringLiteral("empty shared-object message"));
    SharedObjectMessage m;
    auto name = r.readShortString();
    auto version = r.readU32();
    auto flags = r.readU32();
    auto reserved = r.readU32();
    if (!name || !version || !flags || !reserved) return bad(QStringLiteral("short shared-object header"));
    m.name = *name;
    m.version = *version;
    m.persistent = (*flags & 2) != 0;
    while (!r.atEnd()) {
        auto type = r.readU8();
        auto len = r.readU32();
        if (!type || !len) return bad(QStringLiteral("short shared-object event"));
        const std::size_t start = r.position();
        // Comparing with what is left, instead of adding len to start, cannot overflow on a huge
        // length. With 20 bytes in the body and start at 15, a len of 6 is refused.
        if (*len > body.size() - start) return bad(QStringLiteral("shared-object event longer than its message"));
        // This reader sees only the event's own bytes, so a malformed entry cannot run on into the
        // next event. The outer reader stays at the start of the data until the skip below.
        AmfReader d(body.constData() + start, *len, limits);
        SharedObjectEvent e;
        e.type = *type;
        switch (e.type) {
        case so::RequestChange:
        case so::Change:
            while (!d.atEnd()) {
                auto k = d.readShortString();
                // A missing name leaves v empty too, so the single check below covers both halves
                // of the entry.
                auto v = k ? d.readAmf0() : std::nullopt;
                if (!v) return bad(QStringLiteral("malformed shared-object change: ") + d.error());
                e.entries.emplace_back(*k, *v);
            }
            break;
        case so::Success:
        case so::Remove:
        case so::RequestRemove:
            while (!d.atEnd()) {
                auto k = d.readShortString();
                if (!k) return bad(QStringLiteral("malformed shared-object slot name"));
                e.entries.emplace_back(*k, Value());
            }
            break;
        case so::SendMessage: {
            auto method = d.readAmf0();
            if (!method || !method->isString()) return bad(QStringLiteral("shared-object send without a name"));
            e.method = method->toString();
            while (!d.atEnd()) {
                auto v = d.readAmf0();
                if (!v) return bad(QStringLiteral("malformed shared-object send: ") + d.error());
                e.args.push_back(*v);
            }
            break;
        }
        case so::Status: {
            auto code = d.readShortString();
            // Level is read only after code, so testing level alone proves that both are there.
            auto level = code ? d.readShortString() : std::nullopt;
            if (!level) return bad(QStringLiteral("malformed shared-object status"));
            e.code = *code;
            e.level = *level;
            break;
        }
        default: break;  // Use, Release, Clear, UseSuccess carry nothing we read
        }
        // Skip the event's declared length, whatever its data held.
        for (std::uint32_t i = 0; i < *len; ++i) r.readU8();
        // Events of unknown types are kept with their type alone, which leaves it to the caller to
        // ignore them.
        m.events.push_back(std::move(e));
    }
    return m;
}

}  // namespace qv::rtmp
