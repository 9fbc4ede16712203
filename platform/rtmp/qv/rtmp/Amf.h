#pragma once
// AMF0 and AMF3 values and their codecs.
//
// A Value is immutable once built; containers are shared between copies, so a decoded graph
// whose AMF3 references point at the same object holds it once. References to an object that
// is still being decoded (a cycle) are refused as malformed: a cyclic graph could not be freed
// by shared ownership, and the peers we talk to never send one.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qv::rtmp {

class Value;

struct Member;

enum class Type {
    Undefined,
    Null,
    Boolean,
    Number,
    Integer,  // AMF3 29-bit integer; AMF0 has none and writes it as a number
    String,
    Date,    // milliseconds since the epoch, UTC
    Object,  // anonymous (className empty) or typed; members in the order sent
    EcmaArray,
    StrictArray,
    ByteArray,  // AMF3 only; AMF0 writes it as a string of the bytes
    Xml,        // AMF0 XML document, AMF3 XML or XMLDocument
};

class Value {
public:
    Value() = default;  // undefined

    static Value undefined();
    static Value null();
    static Value boolean(bool b);
    static Value number(double d);
    static Value integer(std::int32_t i);
    static Value string(QString s);
    static Value date(double msSinceEpoch);
    static Value object(std::vector<std::pair<QString, Value>> members, const QString& className = {});
    static Value ecmaArray(std::vector<std::pair<QString, Value>> members);
    // The same from members already in place (the decoder builds them so).
    static Value objectOf(std::vector<Member> members, const QString& className = {});
    static Value ecmaArrayOf(std::vector<Member> members);
    static Value array(std::vector<Value> elements);
    static Value bytes(const QByteArray& b);
    static Value xml(QString s);

    Type type() const { return type_; }
    bool isUndefined() const { return type_ == Type::Undefined; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumeric() const { return type_ == Type::Number || type_ == Type::Integer; }
    bool isString() const { return type_ == Type::String; }
    bool isObjectLike() const { return type_ == Type::Object || type_ == Type::EcmaArray; }

    bool toBool() const;         // Boolean's value; false for anything else
    double toNumber() const;     // Number, Integer or Date; 0 otherwise
    QString toString() const;    // String's or Xml's text; empty otherwise
    QByteArray toBytes() const;  // ByteArray's bytes
    QString className() const;   // a typed object's class name

    // Object or ECMA array members in order; empty for anything else.
    const std::vector<Member>& members() const;
    // Strict array elements; empty for anything else.
    const std::vector<Value>& elements() const;
    // The first member with that name, or undefined.
    Value member(const QString& name) const;
    bool hasMember(const QString& name) const;

    // Readable form for logs and fault texts: texts as they stand, numbers without a trailing
    // ".0", objects as {a: 1, b: x}.
    QString text() const;
    // The value as Qt types: objects and ECMA arrays as QVariantMap (member order is lost),
    // strict arrays as QVariantList, dates as QDateTime, byte arrays as QByteArray, undefined
    // and null as a null QVariant.
    QVariant toVariant() const;

    bool operator==(const Value& o) const;  // deep
    bool operator!=(const Value& o) const { return !(*this == o); }

    // Identity of the shared container (for AMF3 by-reference encoding); null for scalars.
    const void* identity() const { return complex_.get(); }

    struct Complex {
        QString className;
        std::vector<Member> members;
        std::vector<Value> elements;
        QByteArray bytes;
    };

private:
    friend class AmfReader;  // builds values in place

    Type type_ = Type::Undefined;
    bool bool_ = false;
    double num_ = 0;
    QString str_;
    std::shared_ptr<const Complex> complex_;
};

// Bounds on what a peer can make the decoder do.
struct DecodeLimits {
    int maxDepth = 32;                   // nesting of objects and arrays
    std::size_t maxReferences = 65536;   // entries per AMF3 / AMF0 reference table
    std::size_t maxElements = 1u << 20;  // members and elements in one decode call
};

// Reads values from a byte range; stops for good at the first malformed byte.
class AmfReader {
public:
    AmfReader(const char* data, std::size_t size, DecodeLimits limits = {});
    explicit AmfReader(const QByteArray& data, DecodeLimits limits = {});

    // One AMF0 value (an AVM+ marker switches that value to AMF3, with fresh reference tables).
    std::optional<Value> readAmf0();
    // One AMF3 value, sharing reference tables with earlier readAmf3 calls on this reader.
    std::optional<Value> readAmf3();

    bool atEnd() const { return pos_ >= size_; }
    bool failed() const { return failed_; }
    QString error() const { return error_; }
    std::size_t position() const { return pos_; }

    // Raw helpers for message bodies that mix AMF with plain fields.
    std::optional<std::uint8_t> readU8() {
        std::uint8_t v;
        return byte(v) ? std::optional<std::uint8_t>(v) : std::nullopt;
    }
    std::optional<std::uint16_t> readU16() {
        std::uint16_t v;
        return be16(v) ? std::optional<std::uint16_t>(v) : std::nullopt;
    }
    std::optional<std::uint32_t> readU32() {
        std::uint32_t v;
        return be32(v) ? std::optional<std::uint32_t>(v) : std::nullopt;
    }
    std::optional<QString> readUtf8(std::size_t length);
    std::optional<QString> readShortString();  // u16 length + UTF-8
    void resetAmf3Tables();

private:
    struct Traits {
        QString className;
        std::vector<QString> sealed;
        bool dynamic = false;
        bool externalizable = false;
    };
    // A short text seen earlier in this input (object keys, mostly), so that a key repeated in
    // every element of a list is made once and shared.
    struct CachedText {
        const char* bytes = nullptr;
        std::size_t length = 0;
        QString text;
    };
    // Decoders write into `out` where the value is kept, so that no value is moved once built.
    bool amf0(int depth, Value& out);
    bool amf3(int depth, Value& out);
    // The decoders' readers report through a flag and an out-parameter: they run for every
    // byte of a message, and results packed into std::optional cost a stall on every return.
    bool byte(std::uint8_t& v) {
        if (!need(1)) return false;
        v = static_cast<std::uint8_t>(data_[pos_++]);
        return true;
    }
    bool be16(std::uint16_t& v) {
        if (!need(2)) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(data_ + pos_);
        pos_ += 2;
        v = static_cast<std::uint16_t>((p[0] << 8) | p[1]);
        return true;
    }
    bool be32(std::uint32_t& v) {
        if (!need(4)) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(data_ + pos_);
        pos_ += 4;
        v = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
        return true;
    }
    bool u29(std::uint32_t& v) {
        // Most of them (markers' lengths and references) fit in one byte.
        if (!failed_ && pos_ < size_ && !(data_[pos_] & 0x80)) {
            v = static_cast<std::uint8_t>(data_[pos_++]);
            return true;
        }
        return u29Long(v);
    }
    bool u29Long(std::uint32_t& v);
    bool amf3String(QString& out);
    bool readDouble(double& d);
    bool amf0Members(int depth, std::vector<Member>& out);
    // How many members the last object read at this depth had, as room to reserve for the next.
    std::size_t memberHint(int depth) const;
    void noteMembers(int depth, std::size_t count);
    bool readShortText(QString& out);  // readShortString through the cache
    bool fail(const QString& why);
    bool countElement();
    bool need(std::size_t n) {
        if (failed_) return false;
        if (size_ - pos_ < n) return truncated();
        return true;
    }
    bool truncated();
    // How many elements a container announcing `announced` may reserve room for: never more
    // than the element budget still allows, and a modest amount at a time beyond that.
    std::size_t reservable(std::size_t announced) const;

    const char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    DecodeLimits limits_;
    bool failed_ = false;
    QString error_;
    std::size_t elements_ = 0;
    // Reference tables: entries are empty while their object is still being read.
    std::vector<std::optional<Value>> amf0Objects_;
    std::vector<QString> amf3Strings_;
    std::vector<std::optional<Value>> amf3Objects_;
    std::vector<Traits> amf3Traits_;
    std::array<CachedText, 64> texts_;
    std::vector<std::size_t> memberHints_;
    QByteArray storage_;
};

class AmfWriter {
public:
    void writeAmf0(const Value& v);
    // One AMF3 value (without the AVM+ marker), sharing reference tables with earlier calls.
    void writeAmf3(const Value& v);
    // The AVM+ marker followed by the value in AMF3, with fresh reference tables.
    void writeSwitchedAmf3(const Value& v);
    void resetAmf3Tables();

    void writeU8(std::uint8_t b);
    void writeU16(std::uint16_t v);
    void writeU32(std::uint32_t v);
    void writeShortString(const QString& s);  // u16 length + UTF-8 (truncated to 65535 bytes)
    void writeRaw(const QByteArray& b) { out_.append(b); }

    const QByteArray& data() const { return out_; }
    QByteArray take() { return std::move(out_); }

private:
    void u29(std::uint32_t v);
    void amf3String(const QString& s);
    void amf0Members(const std::vector<Member>& m);
    void writeDouble(double d);

    QByteArray out_;
    QHash<QString, std::uint32_t> strings_;
    QHash<const void*, std::uint32_t> objects_;
    std::uint32_t objectCount_ = 0;
    std::vector<std::pair<QString, std::vector<QString>>> traits_;
};

QByteArray encodeAmf0(const Value& v);
QByteArray encodeAmf3(const Value& v);
std::optional<Value> decodeAmf0(const QByteArray& b);
std::optional<Value> decodeAmf3(const QByteArray& b);

struct Member {
    Member() = default;
    Member(QString n, Value v) : name(std::move(n)), value(std::move(v)) {}

    QString name;
    Value value;
};

}  // namespace qv::rtmp
