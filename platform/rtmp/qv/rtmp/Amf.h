#pragma once
// AMF0 and AMF3 values and their codecs.
//
// A Value is immutable once built; containers are shared between copies, so a decoded graph
// whose AMF3 references point at the same object holds it once. References to an object that
// is still being decoded (a cycle) are refused as malformed: a cyclic graph could not be freed
// by shared ownership, and the peers we talk to never send one.
//
// A container is one block: a reference count and its class name or bytes, followed by exactly
// as many members or elements as it holds. Receivers see them as spans.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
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
    Value(const Value& o) : type_(o.type_), bool_(o.bool_), num_(o.num_), str_(o.str_), complex_(o.complex_) {
        if (complex_) retain(complex_);
    }
    Value(Value&& o) noexcept
        : type_(o.type_), bool_(o.bool_), num_(o.num_), str_(std::move(o.str_)), complex_(o.complex_) {
        o.complex_ = nullptr;
    }
    Value& operator=(const Value& o) {
        Value(o).swap(*this);
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        Value(std::move(o)).swap(*this);
        return *this;
    }
    ~Value() {
        if (complex_) release(complex_);
    }
    void swap(Value& o) noexcept {
        std::swap(type_, o.type_);
        std::swap(bool_, o.bool_);
        std::swap(num_, o.num_);
        str_.swap(o.str_);
        std::swap(complex_, o.complex_);
    }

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
    std::span<const Member> members() const;
    // Strict array elements; empty for anything else.
    std::span<const Value> elements() const;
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
    const void* identity() const { return complex_; }

private:
    friend class AmfReader;  // builds values in place
    struct Complex;
    static void retain(Complex* c);
    static void release(Complex* c);
    // Takes over `c` (a fresh block with one reference).
    static Value of(Type type, Complex* c);

    Type type_ = Type::Undefined;
    bool bool_ = false;
    double num_ = 0;
    QString str_;
    Complex* complex_ = nullptr;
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
    // The containers and rarer scalars, apart from the common cases read inline.
    bool amf0Other(int depth, std::uint8_t marker, Value& out);
    bool amf3Complex(int depth, std::uint8_t marker, Value& out);
    // Texts handed out by address (a reference-table entry, the short-text cache) stay valid
    // until the next text is read; members and values copy them at once.
    const QString* amf3Text();
    const QString* newAmf3Text(std::size_t length);
    static void setText(Value& out, Type type, const QString& text);
    // The decoders' readers report through a flag and an out-parameter: they run for every
    // byte of a message, and results packed into std::optional cost a stall on every return.
    Q_ALWAYS_INLINE bool byte(std::uint8_t& v) {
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
    Q_ALWAYS_INLINE bool u29(std::uint32_t& v) {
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
    // Members or elements of a container being read, collected before the container's block
    // can be sized. Members and values are a QString and plain fields, which stay valid when
    // their bytes are copied elsewhere: the list grows, and hands its entries to a block, by
    // copying bytes, and leaves no moved-from entries to destroy.
    template <typename T>
    class Collector {
    public:
        Collector() = default;
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;
        ~Collector() {
            drop(0);
            ::operator delete(items_);
        }

        std::size_t size() const { return size_; }
        void reserve(std::size_t n) {
            if (n > capacity_) grow(n);
        }
        T& operator[](std::size_t i) { return items_[i]; }
        template <typename... A>
        Q_ALWAYS_INLINE T& emplace_back(A&&... a) {
            if (size_ == capacity_) grow(size_ + 1);
            T* item = new (items_ + size_) T(std::forward<A>(a)...);
            ++size_;
            return *item;
        }
        // Entries from `from` on, handed to uninitialised storage for them at `to`.
        void relocate(std::size_t from, void* to) {
            if (size_ > from) std::memcpy(to, static_cast<void*>(items_ + from), (size_ - from) * sizeof(T));
            size_ = std::min(size_, from);
        }
        void drop(std::size_t from) {
            for (std::size_t i = from; i < size_; ++i) items_[i].~T();
            size_ = std::min(size_, from);
        }

    private:
        void grow(std::size_t atLeast) {
            const std::size_t capacity = std::max({atLeast, capacity_ * 2, std::size_t(8)});
            T* items = static_cast<T*>(::operator new(capacity * sizeof(T)));
            if (size_) std::memcpy(static_cast<void*>(items), static_cast<void*>(items_), size_ * sizeof(T));
            ::operator delete(items_);
            items_ = items;
            capacity_ = capacity;
        }

        T* items_ = nullptr;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };
    using MemberList = Collector<Member>;
    using ElementList = Collector<Value>;

    bool amf0Members(int depth, Value& out, Type type, QString className);
    // One list of each per depth, so that a container's lists keep their place while its
    // members are read; they keep their room from one container to the next.
    MemberList& memberList(int depth);
    ElementList& elementList(int depth);
    static void setMembers(Value& out, Type type, QString className, MemberList& list, std::size_t from);
    static void setElements(Value& out, ElementList& list, std::size_t from);
    const QString* readShortText();  // readShortString through the cache
    bool fail(const QString& why);
    Q_ALWAYS_INLINE bool countElement() { return ++elements_ <= limits_.maxElements || tooManyElements(); }
    bool tooManyElements();
    Q_ALWAYS_INLINE bool need(std::size_t n) {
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
    std::unique_ptr<std::array<CachedText, 64>> texts_;  // made for the first short text
    QString longText_;
    // The lists of the first depths in place, deeper ones made when first needed (each one
    // on its own, so that adding one moves no other).
    static constexpr int kNearDepths = 8;
    std::array<MemberList, kNearDepths> nearMemberLists_;
    std::array<ElementList, kNearDepths> nearElementLists_;
    std::vector<std::unique_ptr<MemberList>> deepMemberLists_;
    std::vector<std::unique_ptr<ElementList>> deepElementLists_;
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
    void amf0Members(std::span<const Member> m);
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
    explicit Member(const QString& n) : name(n) {}

    QString name;
    Value value;
};

}  // namespace qv::rtmp
