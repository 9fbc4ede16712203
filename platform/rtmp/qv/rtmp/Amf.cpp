/*
 * Converts between AMF0 or AMF3 bytes and trees of Value. The reader descends recursively,
 * collects the contents of each container in scratch lists kept per nesting depth, then moves them
 * into one reference-counted block; the writer walks a tree and appends bytes. In AMF3 both sides
 * number strings, complex values and traits in order of appearance, so they must take a number at
 * the same points or later references hit the wrong entry. The reader's first failure is final:
 * its message is kept, and that read and later ones give no value.
 */
#include "qv/rtmp/Amf.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace qv::rtmp {

namespace {
// AMF0 markers, the byte in front of each value. MovieClip and RecordSet have no case in the
// reader and are refused as unsupported; ObjectEnd is accepted only after an empty member name.
enum : std::uint8_t {
    A0Number = 0x00,
    A0Boolean = 0x01,
    A0String = 0x02,
    A0Object = 0x03,
    A0MovieClip = 0x04,
    A0Null = 0x05,
    A0Undefined = 0x06,
    A0Reference = 0x07,
    A0Ecma = 0x08,
    A0ObjectEnd = 0x09,
    A0Strict = 0x0A,
    A0Date = 0x0B,
    A0LongString = 0x0C,
    A0Unsupported = 0x0D,
    A0RecordSet = 0x0E,
    A0Xml = 0x0F,
    A0Typed = 0x10,
    A0AvmPlus = 0x11,
};
// AMF3 markers are a separate numbering, so a marker means nothing without its format: 0x05 is
// null in AMF0 but a double here.
enum : std::uint8_t {
    A3Undefined = 0x00,
    A3Null = 0x01,
    A3False = 0x02,
    A3True = 0x03,
    A3Integer = 0x04,
    A3Double = 0x05,
    A3String = 0x06,
    A3XmlDoc = 0x07,
    A3Date = 0x08,
    A3Array = 0x09,
    A3Object = 0x0A,
    A3Xml = 0x0B,
    A3ByteArray = 0x0C,
    A3VectorInt = 0x0D,
    A3VectorUint = 0x0E,
    A3VectorDouble = 0x0F,
    A3VectorObject = 0x10,
    A3Dictionary = 0x11,
};
// The range of a signed 29-bit integer, -268435456 to 268435455. The AMF3 writer sends integers
// outside it as doubles.
constexpr std::int32_t kInt29Min = -(1 << 28);
constexpr std::int32_t kInt29Max = (1 << 28) - 1;
// The range of an ECMAScript date; a peer's number outside it is no date we can show.
constexpr double kMaxDateMs = 8.64e15;

// Texts as the peer sent them, in UTF-8 (Qt's decoder already takes ASCII runs at full speed).
QString utf8Text(const char* p, std::size_t n) { return QString::fromUtf8(p, static_cast<qsizetype>(n)); }

// The range test must come before the cast: converting NaN or a double too large for qint64 is
// undefined behaviour.
std::optional<QDateTime> toDateTime(double ms) {
    if (!std::isfinite(ms) || ms > kMaxDateMs || ms < -kMaxDateMs) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
}
}  // namespace

// One allocation per container: this header, then `count` members (objects, ECMA arrays) or
// elements (strict arrays) built in place behind it.
struct Value::Complex {
    // Starts at 1 for the Value that `of` wraps around the new block.
    std::atomic<int> refs{1};
    // Items really built, not the room allocated; destroy relies on it to end the lifetime of
    // exactly those.
    std::uint32_t count = 0;
    // Tells which item type follows the header. It is set in make and must not change afterwards,
    // since destroy picks the destructor by it.
    bool keyed = false;
    QString className;
    // The payload of a ByteArray value, whose block has no items behind the header.
    QByteArray bytes;

    // `this + 1` is the first byte after the header, where make left room for the items. Only the
    // accessor that matches `keyed` may be used.
    Member* members() { return reinterpret_cast<Member*>(this + 1); }
    Value* elements() { return reinterpret_cast<Value*>(this + 1); }

    // A block with room for `n` members (keyed) or elements; the caller builds them and
    // counts each one as it is built, so that a block is always freed whole.
    static Complex* make(bool keyed, std::size_t n) {
        static_assert(sizeof(Complex) % alignof(Member) == 0 && sizeof(Complex) % alignof(Value) == 0,
                      "members and elements follow the header aligned");
        const std::size_t item = keyed ? sizeof(Member) : sizeof(Value);
        // A single raw allocation: three members take sizeof(Complex) + 3 * sizeof(Member) bytes.
        // Only the header is constructed here; the rest stays raw memory until items are built in
        // it, which is why count starts at 0.
        auto* c = new (::operator new(sizeof(Complex) + n * item)) Complex;
        c->keyed = keyed;
        return c;
    }
    template <typename Items>
    static Complex* keyedFrom(Items&& in, const QString& className) {
        // Accepts a vector of Member or of name and value pairs and moves the contents out of it.
        // Order and duplicate names are kept.
        auto* c = make(true, in.size());
        c->className = className;
        for (auto& m : in) {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, Member>)
                new (c->members() + c->count) Member(std::move(m));
            else
                new (c->members() + c->count) Member(std::move(m.first), std::move(m.second));
            ++c->count;
        }
        return c;
    }
    // Undoes make in reverse: items, header, then the memory. A plain delete would not do, because
    // the block came from a larger raw allocation.
    static void destroy(Complex* c) {
        if (c->keyed)
            std::destroy_n(c->members(), c->count);
        else
            std::destroy_n(c->elements(), c->count);
        c->~Complex();
        ::operator delete(c);
    }
};

// Relaxed order is enough, as the caller already holds a reference that keeps the block alive.
void Value::retain(Complex* c) { c->refs.fetch_add(1, std::memory_order_relaxed); }
void Value::release(Complex* c) {
    // The thread that drops the last reference must see what the others did to the block before it
    // is destroyed, hence acquire and release. fetch_sub returns the old count, so 1 means none
    // are left.
    if (c->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Complex::destroy(c);
}
// Takes over the caller's reference without adding one. A block fresh from make therefore goes in
// as it is, with no release afterwards.
Value Value::of(Type type, Complex* c) {
    Value v;
    v.type_ = type;
    v.complex_ = c;
    return v;
}

// ---- Value -------------------------------------------------------------------------------

Value Value::undefined() { return Value(); }
Value Value::null() {
    Value v;
    v.type_ = Type::Null;
    return v;
}
Value Value::boolean(bool b) {
    Value v;
    v.type_ = Type::Boolean;
    v.bool_ = b;
    return v;
}
Value Value::number(double d) {
    Value v;
    v.type_ = Type::Number;
    v.num_ = d;
    return v;
}
// Kept in the same double as a Number, which holds each 32-bit integer exactly; only the type
// tells the two apart.
Value Value::integer(std::int32_t i) {
    Value v;
    v.type_ = Type::Integer;
    v.num_ = i;
    return v;
}
Value Value::string(QString s) {
    Value v;
    v.type_ = Type::String;
    v.str_ = std::move(s);
    return v;
}
// Milliseconds since the Unix epoch, in UTC. The range is not checked here: a number that is no
// date is kept and shows only in text and toVariant.
Value Value::date(double ms) {
    Value v;
    v.type_ = Type::Date;
    v.num_ = ms;
    return v;
}
Value Value::object(std::vector<std::pair<QString, Value>> members, const QString& className) {
    return of(Type::Object, Complex::keyedFrom(std::move(members), className));
}
Value Value::ecmaArray(std::vector<std::pair<QString, Value>> members) {
    return of(Type::EcmaArray, Complex::keyedFrom(std::move(members), QString()));
}
Value Value::objectOf(std::vector<Member> members, const QString& className) {
    return of(Type::Object, Complex::keyedFrom(std::move(members), className));
}
Value Value::ecmaArrayOf(std::vector<Member> members) {
    return of(Type::EcmaArray, Complex::keyedFrom(std::move(members), QString()));
}
// Each element is counted right after it is built, so count matches the live elements at each
// step.
Value Value::array(std::vector<Value> elements) {
    auto* c = Complex::make(false, elements.size());
    for (auto& e : elements) {
        new (c->elements() + c->count) Value(std::move(e));
        ++c->count;
    }
    return of(Type::StrictArray, c);
}
// A block with no elements: the array sits in the header.
Value Value::bytes(const QByteArray& b) {
    auto* c = Complex::make(false, 0);
    c->bytes = b;
    return of(Type::ByteArray, c);
}
Value Value::xml(QString s) {
    Value v;
    v.type_ = Type::Xml;
    v.str_ = std::move(s);
    return v;
}

bool Value::toBool() const { return type_ == Type::Boolean && bool_; }
// No conversion from other types: a String "5" gives 0, not 5. A Date gives its milliseconds.
double Value::toNumber() const {
    return (type_ == Type::Number || type_ == Type::Integer || type_ == Type::Date) ? num_ : 0.0;
}
QString Value::toString() const { return (type_ == Type::String || type_ == Type::Xml) ? str_ : QString(); }
QByteArray Value::toBytes() const { return type_ == Type::ByteArray && complex_ ? complex_->bytes : QByteArray(); }
QString Value::className() const { return type_ == Type::Object && complex_ ? complex_->className : QString(); }
// Gives an empty span for values of another kind, so callers can loop without testing the type
// first. The span points into the block and is valid only while some Value still holds that block.
std::span<const Member> Value::members() const {
    if (!isObjectLike() || !complex_ || !complex_->keyed) return {};
    return {complex_->members(), complex_->count};
}
std::span<const Value> Value::elements() const {
    if (type_ != Type::StrictArray || !complex_ || complex_->keyed) return {};
    return {complex_->elements(), complex_->count};
}
// The first of several members with the same name wins. A missing name gives Undefined, just like
// a member that holds Undefined; hasMember tells the two apart.
Value Value::member(const QString& name) const {
    for (const auto& m : members())
        if (m.name == name) return m.value;
    return Value();
}
bool Value::hasMember(const QString& name) const {
    for (const auto& m : members())
        if (m.name == name) return true;
    return false;
}

// A readable form, also used to turn dictionary keys into member names. Numbers take the shortest
// form that reads back the same, so 1.0 gives "1" and 0.1 gives "0.1".
QString Value::text() const {
    switch (type_) {
    case Type::Undefined: return QStringLiteral("undefined");
    case Type::Null: return QStringLiteral("null");
    case Type::Boolean: return bool_ ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Number:
    case Type::Integer:
        if (std::isnan(num_)) return QStringLiteral("NaN");
        return QString::number(num_, 'g', QLocale::FloatingPointShortest);
    case Type::String:
    case Type::Xml: return str_;
    case Type::Date: {
        const auto d = toDateTime(num_);
        return d ? d->toString(Qt::ISODateWithMs) : QStringLiteral("Invalid Date");
    }
    case Type::Object:
    case Type::EcmaArray: return QStringLiteral("[object Object]");
    case Type::StrictArray: {
        QStringList parts;
        // Elements are joined by their own text, nulls included: 1, null and "a" give "1,null,a".
        for (const auto& e : elements()) parts << e.text();
        return parts.join(QLatin1Char(','));
    }
    case Type::ByteArray: return QString::fromUtf8(toBytes());
    }
    return {};
}

// Integer becomes an int and Number a double, so the difference survives in the QVariant.
// Undefined, null and dates out of range all become an invalid QVariant.
QVariant Value::toVariant() const {
    switch (type_) {
    case Type::Undefined:
    case Type::Null: return QVariant();
    case Type::Boolean: return bool_;
    case Type::Number: return num_;
    case Type::Integer: return static_cast<int>(num_);
    case Type::String:
    case Type::Xml: return str_;
    case Type::Date: {
        const auto d = toDateTime(num_);
        return d ? QVariant(*d) : QVariant();
    }
    case Type::ByteArray: return toBytes();
    case Type::StrictArray: {
        QVariantList l;
        for (const auto& e : elements()) l << e.toVariant();
        return l;
    }
    case Type::Object:
    case Type::EcmaArray: {
        QVariantMap m;
        // The first of several equal names is kept, in line with member().
        for (const auto& mm : members())
            if (!m.contains(mm.name)) m.insert(mm.name, mm.value.toVariant());
        return m;
    }
    }
    return {};
}

// Types are compared first, so Integer 1 and Number 1 are not equal. Two NaN values count as equal
// here, unlike with plain doubles, so a tree holding NaN can still equal its copy.
bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Boolean: return bool_ == o.bool_;
    case Type::Number:
    case Type::Integer:
    case Type::Date: return num_ == o.num_ || (std::isnan(num_) && std::isnan(o.num_));
    case Type::String:
    case Type::Xml: return str_ == o.str_;
    default: break;
    }
    // Values sharing one block are equal without a walk through their contents.
    if (complex_ == o.complex_) return true;
    if (!complex_ || !o.complex_) return false;
    if (complex_->className != o.complex_->className || complex_->bytes != o.complex_->bytes) return false;
    // elements() and members() are empty for kinds they do not fit, so both comparisons can run
    // for each container type. Members must agree in order as well as in name and value.
    const auto ae = elements(), be = o.elements();
    if (!std::equal(ae.begin(), ae.end(), be.begin(), be.end())) return false;
    const auto am = members(), bm = o.members();
    if (am.size() != bm.size()) return false;
    for (std::size_t i = 0; i < am.size(); ++i)
        if (am[i].name != bm[i].name || am[i].value != bm[i].value) return false;
    return true;
}

// ---- Reader ------------------------------------------------------------------------------

AmfReader::AmfReader(const char* data, std::size_t size, DecodeLimits limits)
    : data_(data), size_(size), limits_(limits) {}
// storage_ keeps the bytes alive for the reader's lifetime, whatever the caller does with its own
// array. The pointer and size are therefore taken from storage_, in the body, once it exists.
AmfReader::AmfReader(const QByteArray& data, DecodeLimits limits)
    : data_(nullptr), size_(0), limits_(limits), storage_(data) {
    data_ = storage_.constData();
    size_ = static_cast<std::size_t>(storage_.size());
}

// Keeps only the first message, the one closest to the cause; callers further out may call this
// again while the recursion unwinds. The result is false in each case, so a caller can write
// `return fail(...)`.
bool AmfReader::fail(const QString& why) {
    if (!failed_) {
        failed_ = true;
        error_ = why + QStringLiteral(" at byte %1").arg(pos_);
    }
    return false;
}
bool AmfReader::truncated() { return fail(QStringLiteral("truncated AMF data")); }
// Reads a variable-length integer: seven bits from each of the first three bytes, whose high bit
// means another byte follows. Bytes 0x82 0x2C give (2 << 7) | 0x2C = 300. The position moves only
// when the number is complete.
bool AmfReader::u29Long(std::uint32_t& out) {
    if (failed_) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(data_ + pos_);
    const std::size_t left = size_ - pos_;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 3 && i < left; ++i) {
        v = (v << 7) | (p[i] & 0x7Fu);
        if (!(p[i] & 0x80)) {
            pos_ += i + 1;
            out = v;
            return true;
        }
    }
    // Reached when three bytes all announced another one, or when the data ended before that. With
    // four or more bytes left, v holds 21 bits.
    if (left < 4) return truncated();
    pos_ += 4;
    // The fourth byte gives all eight bits, its high bit being data: 0xFF four times yields
    // (0x1FFFFF << 8) | 0xFF = 0x1FFFFFFF, the largest value.
    out = (v << 8) | p[3];
    return true;
}
bool AmfReader::tooManyElements() { return fail(QStringLiteral("too many AMF elements")); }
// An announced count is only a claim, so it must not decide how much memory is taken. A message
// announcing 5000000 elements gets room for at most 1024, less if the element budget is nearly
// used up; the list grows further as elements really arrive.
std::size_t AmfReader::reservable(std::size_t announced) const {
    constexpr std::size_t kAtOnce = 1024;
    const std::size_t budget = limits_.maxElements > elements_ ? limits_.maxElements - elements_ : 0;
    return std::min({announced, budget, kAtOnce});
}

// The length is in bytes, not characters. The position stays put if the data is too short.
std::optional<QString> AmfReader::readUtf8(std::size_t length) {
    if (!need(length)) return std::nullopt;
    QString s = utf8Text(data_ + pos_, length);
    pos_ += length;
    return s;
}
std::optional<QString> AmfReader::readShortString() {
    auto n = readU16();
    if (!n) return std::nullopt;
    return readUtf8(*n);
}
// The pointer leads to longText_ or to a cache slot, and the next call may overwrite either.
// Callers must copy the text before they read on. Null means failure, while an empty text is a
// valid result.
const QString* AmfReader::readShortText() {
    std::uint16_t n;
    if (!be16(n)) return nullptr;
    const std::size_t length = n;
    if (!need(length)) return nullptr;
    const char* p = data_ + pos_;
    pos_ += length;
    constexpr std::size_t kLongest = 64;
    // Empty and long texts bypass the cache. Excluding length 0 also keeps the byte accesses in
    // the slot formula within the text.
    if (length == 0 || length > kLongest) {
        longText_ = utf8Text(p, length);
        return &longText_;
    }
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    if (!texts_) texts_ = std::make_unique<std::array<CachedText, 64>>();
    // Mixes the length with the first, middle and last bytes. For "app" that is 3 * 31 + 97 * 7 +
    // 112 + 112 * 131 = 15556, which modulo 64 is slot 4.
    const std::size_t slot = (length * 31u + u[0] * 7u + u[length - 1] + u[length / 2] * 131u) % texts_->size();
    CachedText& c = (*texts_)[slot];
    // Different texts may share a slot, so the bytes are compared, and a mismatch replaces the
    // entry. c.bytes points into the input rather than at a copy, which works because the input
    // must outlive the reader's use of it.
    if (c.length != length || std::memcmp(c.bytes, p, length) != 0) {
        c.bytes = p;
        c.length = length;
        c.text = utf8Text(p, length);
    }
    return &c.text;
}

Q_ALWAYS_INLINE void AmfReader::setText(Value& out, Type type, const QString& text) {
    out.type_ = type;
    // `out` is fresh: its text is null and owns nothing, so the copy is built over it (an
    // assignment would be a call into Qt for every string of a message).
    if (out.str_.isNull())
        new (&out.str_) QString(text);
    else
        out.str_ = text;
}
// The three tables are cleared together, since strings, objects and traits are all numbered from
// the start of one AMF3 run.
void AmfReader::resetAmf3Tables() {
    amf3Strings_.clear();
    amf3Objects_.clear();
    amf3Traits_.clear();
}

// Reads one value and leaves the position behind it, so consecutive values are read by calling
// again. The reference table is not cleared here: a later value may refer to an object in an
// earlier one.
std::optional<Value> AmfReader::readAmf0() {
    if (failed_) return std::nullopt;
    std::optional<Value> v(std::in_place);
    if (!amf0(0, *v)) {
        // Has an effect only if no deeper call recorded a more exact reason.
        fail(QStringLiteral("malformed AMF0"));
        return std::nullopt;
    }
    return v;
}
// The AMF3 tables are left as they are, so values read one after another share their references.
std::optional<Value> AmfReader::readAmf3() {
    if (failed_) return std::nullopt;
    std::optional<Value> v(std::in_place);
    if (!amf3(0, *v)) {
        fail(QStringLiteral("malformed AMF3"));
        return std::nullopt;
    }
    return v;
}

Q_ALWAYS_INLINE bool AmfReader::readDouble(double& d) {
    if (!need(8)) return false;
    // Big-endian on the wire. The bits are copied rather than reached through a cast pointer,
    // which would break the aliasing rules.
    const std::uint64_t bits = qFromBigEndian<std::uint64_t>(data_ + pos_);
    pos_ += 8;
    std::memcpy(&d, &bits, sizeof d);
    return true;
}

// A container collects at its own depth and its children at greater depths, so reading a child
// cannot grow the parent's list and move the member being filled. Deep lists sit behind unique_ptr
// so that they stay put when the outer vector grows.
inline AmfReader::MemberList& AmfReader::memberList(int depth) {
    if (depth < kNearDepths) return nearMemberLists_[static_cast<std::size_t>(depth)];
    const auto d = static_cast<std::size_t>(depth - kNearDepths);
    while (deepMemberLists_.size() <= d) deepMemberLists_.push_back(std::make_unique<MemberList>());
    return *deepMemberLists_[d];
}
inline AmfReader::ElementList& AmfReader::elementList(int depth) {
    if (depth < kNearDepths) return nearElementLists_[static_cast<std::size_t>(depth)];
    const auto d = static_cast<std::size_t>(depth - kNearDepths);
    while (deepElementLists_.size() <= d) deepElementLists_.push_back(std::make_unique<ElementList>());
    return *deepElementLists_[d];
}
static_assert(QTypeInfo<QString>::isRelocatable, "the readers' lists copy members and values as bytes");

// Moves the items from `from` onwards into a block of exactly the right size. They are relocated
// as bytes, so ownership passes to the block and the list must not destroy them as well. Count is
// set once they are all across.
void AmfReader::setMembers(Value& out, Type type, QString className, MemberList& list, std::size_t from) {
    const std::size_t n = list.size() - from;
    auto* c = Value::Complex::make(true, n);
    c->className = std::move(className);
    list.relocate(from, c->members());
    c->count = static_cast<std::uint32_t>(n);
    out = Value::of(type, c);
}
void AmfReader::setElements(Value& out, ElementList& list, std::size_t from) {
    const std::size_t n = list.size() - from;
    auto* c = Value::Complex::make(false, n);
    list.relocate(from, c->elements());
    c->count = static_cast<std::uint32_t>(n);
    out = Value::of(Type::StrictArray, c);
}

// Reads name and value pairs up to an empty name followed by the end marker. An object with a = 1
// arrives as 00 01 61, then 00 and eight bytes for the number, then 00 00 09.
bool AmfReader::amf0Members(int depth, Value& out, Type type, QString className) {
    MemberList& list = memberList(depth);
    const std::size_t from = list.size();
    for (;;) {
        const QString* key = readShortText();
        if (!key) return false;
        if (key->isEmpty()) {
            std::uint8_t end;
            if (!byte(end)) return false;
            if (end != A0ObjectEnd) return fail(QStringLiteral("AMF0 object without its end marker"));
            setMembers(out, type, std::move(className), list, from);
            return true;
        }
        // Counted before it is stored, so the limit stops a long message before the list grows
        // past it.
        if (!countElement()) return false;
        // Each member is read where it is collected: no value is moved while it is read.
        Member& m = list.emplace_back(*key);
        if (!amf0(depth + 1, m.value)) return false;
    }
}

// Handles the commonest markers and leaves the others to amf0Other. The depth test comes first on
// each nested value, which bounds the recursion. `out` must be a fresh value, because only the
// fields its type needs are set.
inline bool AmfReader::amf0(int depth, Value& out) {
    if (depth > limits_.maxDepth) return fail(QStringLiteral("AMF nesting too deep"));
    std::uint8_t marker;
    if (!byte(marker)) return false;
    switch (marker) {
    case A0Number: out.type_ = Type::Number; return readDouble(out.num_);
    case A0String: {
        const QString* s = readShortText();
        if (!s) return false;
        setText(out, Type::String, *s);
        return true;
    }
    case A0Null: out.type_ = Type::Null; return true;
    default: return amf0Other(depth, marker, out);
    }
}

bool AmfReader::amf0Other(int depth, std::uint8_t marker, Value& out) {
    // Complex values take their place in the reference table before their contents are read.
    auto reserveSlot = [this]() -> std::optional<std::size_t> {
        // The slot stays empty until its value is complete. Its number is fixed now, so an outer
        // object gets a lower index than the objects inside it.
        if (amf0Objects_.size() >= limits_.maxReferences) {
            fail(QStringLiteral("too many AMF0 references"));
            return std::nullopt;
        }
        if (amf0Objects_.empty()) amf0Objects_.reserve(16);
        amf0Objects_.emplace_back();
        return amf0Objects_.size() - 1;
    };
    switch (marker) {
    case A0Boolean: {
        std::uint8_t b;
        if (!byte(b)) return false;
        out.type_ = Type::Boolean;
        out.bool_ = b != 0;
        return true;
    }
    case A0LongString:
    case A0Xml: {
        std::uint32_t n;
        if (!be32(n)) return false;
        auto s = readUtf8(n);
        if (!s) return false;
        out.type_ = marker == A0Xml ? Type::Xml : Type::String;
        out.str_ = std::move(*s);
        return true;
    }
    // A value the sender marked as unsupported carries no data and reads as undefined.
    case A0Undefined:
    case A0Unsupported: out.type_ = Type::Undefined; return true;
    case A0Date: {
        double d;
        std::uint16_t tz;
        if (!readDouble(d) || !be16(tz)) return false;  // the time-zone field is reserved: read, not used
        out.type_ = Type::Date;
        out.num_ = d;
        return true;
    }
    case A0Reference: {
        std::uint16_t i;
        if (!be16(i)) return false;
        // An empty slot belongs to a container still being read. Refusing it means that an object
        // cannot contain itself, so the reference counts form no cycles.
        if (i >= amf0Objects_.size() || !amf0Objects_[i]) return fail(QStringLiteral("bad AMF0 reference"));
        out = *amf0Objects_[i];
        return true;
    }
    case A0Object:
    case A0Typed:
    case A0Ecma: {
        QString className;
        if (marker == A0Typed) {
            auto cls = readShortString();
            if (!cls) return false;
            className = std::move(*cls);
        }
        std::uint32_t count;  // only a hint
        if (marker == A0Ecma && !be32(count)) return false;
        // Taken after the class name and count but before the members: with an object inside an
        // object, the outer one is 0 and the inner one 1.
        auto slot = reserveSlot();
        if (!slot) return false;
        if (!amf0Members(depth, out, marker == A0Ecma ? Type::EcmaArray : Type::Object, std::move(className)))
            return false;
        amf0Objects_[*slot] = out;
        return true;
    }
    case A0Strict: {
        std::uint32_t n;
        if (!be32(n)) return false;
        // Every element takes at least one byte.
        if (n > size_ - pos_) return fail(QStringLiteral("AMF0 array longer than its message"));
        auto slot = reserveSlot();
        if (!slot) return false;
        ElementList& els = elementList(depth);
        const std::size_t from = els.size();
        els.reserve(from + reservable(n));
        for (std::uint32_t i = 0; i < n; ++i) {
            if (!countElement()) return false;
            if (!amf0(depth + 1, els.emplace_back())) return false;
        }
        setElements(out, els, from);
        amf0Objects_[*slot] = out;
        return true;
    }
    // The AMF3 part starts with empty tables, as it does in writeSwitchedAmf3. Depth is passed on
    // unchanged because the switch marker does not nest the value.
    case A0AvmPlus: resetAmf3Tables(); return amf3(depth, out);
    default: return fail(QStringLiteral("unsupported AMF0 marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

// The low bit of the header tells a literal from a reference: 0x07 means three bytes of text
// follow, 0x06 means string number 3 of the table. The pointer may lead into the table, which can
// move when a string is added, so copy the text before reading on.
Q_ALWAYS_INLINE const QString* AmfReader::amf3Text() {
    std::uint32_t h;
    if (!u29(h)) return nullptr;
    if (!(h & 1)) {
        const std::uint32_t i = h >> 1;
        if (i < amf3Strings_.size()) return &amf3Strings_[i];
        fail(QStringLiteral("bad AMF3 string reference"));
        return nullptr;
    }
    return newAmf3Text(h >> 1);
}
const QString* AmfReader::newAmf3Text(std::size_t length) {
    static const QString kNoText;
    if (!need(length)) return nullptr;
    // Empty strings take no number in the table. The writer follows the same rule; entering them
    // here would shift each later reference.
    if (length == 0) return &kNoText;
    if (amf3Strings_.size() >= limits_.maxReferences) {
        fail(QStringLiteral("too many AMF3 string references"));
        return nullptr;
    }
    if (amf3Strings_.empty()) amf3Strings_.reserve(16);
    amf3Strings_.push_back(utf8Text(data_ + pos_, length));
    pos_ += length;
    return &amf3Strings_.back();
}
bool AmfReader::amf3String(QString& out) {
    const QString* s = amf3Text();
    if (!s) return false;
    out = *s;
    return true;
}

inline bool AmfReader::amf3(int depth, Value& out) {
    if (depth > limits_.maxDepth) return fail(QStringLiteral("AMF nesting too deep"));
    std::uint8_t marker;
    if (!byte(marker)) return false;
    switch (marker) {
    case A3Undefined: out.type_ = Type::Undefined; return true;
    case A3Null: out.type_ = Type::Null; return true;
    case A3False:
    case A3True:
        out.type_ = Type::Boolean;
        out.bool_ = marker == A3True;
        return true;
    // The 29 bits are sign-extended by hand: 0x1FFFFFFF has bit 28 set, and less 0x20000000 it is
    // -1, while 0x0FFFFFFF stays 268435455.
    case A3Integer: {
        std::uint32_t u;
        if (!u29(u)) return false;
        std::int32_t i = static_cast<std::int32_t>(u);
        if (i & 0x10000000) i -= 0x20000000;  // 29-bit two's complement
        out.type_ = Type::Integer;
        out.num_ = i;
        return true;
    }
    case A3Double: out.type_ = Type::Number; return readDouble(out.num_);
    case A3String: {
        const QString* s = amf3Text();
        if (!s) return false;
        setText(out, Type::String, *s);
        return true;
    }
    default: return amf3Complex(depth, marker, out);
    }
}

bool AmfReader::amf3Complex(int depth, std::uint8_t marker, Value& out) {
    // Every other type may be sent by reference to an earlier object of the same message.
    std::uint32_t h;
    // The low bit set means the contents follow; clear, it means the other bits are an index into
    // the table of earlier objects.
    if (!u29(h)) return false;
    if (!(h & 1)) {
        const std::uint32_t i = h >> 1;
        if (i >= amf3Objects_.size() || !amf3Objects_[i]) return fail(QStringLiteral("bad AMF3 object reference"));
        // A reference of another type than its marker says is tolerated: the table is shared.
        out = *amf3Objects_[i];
        return true;
    }
    if (amf3Objects_.size() >= limits_.maxReferences) return fail(QStringLiteral("too many AMF3 object references"));
    if (amf3Objects_.empty()) amf3Objects_.reserve(16);
    // The place is taken before the contents are read, so nested values number after their
    // container, just as the writer's byReference counts them.
    const std::size_t slot = amf3Objects_.size();
    amf3Objects_.emplace_back();
    // Fills the reserved slot once the value is complete. Until then a reference to it is refused,
    // so a value cannot contain itself.
    auto done = [&] {
        amf3Objects_[slot] = out;
        return true;
    };
    // What this means depends on the marker: a byte length for XML and byte arrays, a count for
    // arrays, vectors and dictionaries. Dates do not use it, and objects split the header in their
    // own way.
    const std::uint32_t n = h >> 1;

    switch (marker) {
    case A3XmlDoc:
    case A3Xml: {
        auto s = readUtf8(n);
        if (!s) return false;
        out.type_ = Type::Xml;
        out.str_ = std::move(*s);
        amf3Objects_[slot] = out;
        return true;
    }
    case A3Date: {
        if (!readDouble(out.num_)) return false;
        out.type_ = Type::Date;
        amf3Objects_[slot] = out;
        return true;
    }
    case A3ByteArray: {
        if (!need(n)) return false;
        auto* c = Value::Complex::make(false, 0);
        // `out` owns the block before the bytes are copied, so the block is freed even if that
        // copy throws.
        out = Value::of(Type::ByteArray, c);
        c->bytes = QByteArray(data_ + pos_, static_cast<qsizetype>(n));
        pos_ += n;
        return done();
    }
    case A3Array: {
        // Each dense element takes at least one byte, so a larger count cannot be honest and is
        // refused before any work is done.
        if (n > size_ - pos_) return fail(QStringLiteral("AMF3 array longer than its message"));
        MemberList& assoc = memberList(depth);
        const std::size_t fromKeyed = assoc.size();
        // The associative part comes first, as name and value pairs up to an empty name; the n
        // dense elements follow.
        for (;;) {
            const QString* key = amf3Text();
            if (!key) return false;
            if (key->isEmpty()) break;
            if (!countElement()) return false;
            Member& m = assoc.emplace_back(*key);
            if (!amf3(depth + 1, m.value)) return false;
        }
        ElementList& dense = elementList(depth);
        const std::size_t from = dense.size();
        dense.reserve(from + reservable(n));
        for (std::uint32_t i = 0; i < n; ++i) {
            if (!countElement()) return false;
            if (!amf3(depth + 1, dense.emplace_back())) return false;
        }
        // Without named entries the result is a strict array, also when it is empty. Otherwise, x
        // = 1 with dense elements 10 and 20 becomes an ECMA array with the keys "x", "0" and "1".
        if (assoc.size() == fromKeyed) {
            setElements(out, dense, from);
            return done();
        }
        // A mixed array reads as an ECMA array whose dense part follows under index keys.
        for (std::size_t i = from; i < dense.size(); ++i)
            assoc.emplace_back(QString::number(i - from), std::move(dense[i]));
        // The values were moved out; dropping the empty shells leaves the list at this depth as it
        // was found.
        dense.drop(from);
        setMembers(out, Type::EcmaArray, QString(), assoc, fromKeyed);
        return done();
    }
    case A3Object: {
        // Traits are used through their index: the table may grow while members are read.
        std::size_t ti = 0;
        // The header packs the traits above the object's own low bit. Bit 1 clear means an index
        // into the traits table from bit 2 up; set, it means new traits with flags in bits 2 and 3
        // and the number of sealed names above. 0x0B is a dynamic object with no sealed names,
        // 0x23 a class with two.
        if (!(h & 2)) {
            ti = h >> 2;
            if (ti >= amf3Traits_.size()) return fail(QStringLiteral("bad AMF3 traits reference"));
        } else {
            Traits t;
            t.externalizable = (h & 4) != 0;
            t.dynamic = (h & 8) != 0;
            const std::uint32_t sealed = h >> 4;
            if (!amf3String(t.className)) return false;
            // Each name takes at least one byte, so the count cannot exceed the bytes left.
            if (sealed > size_ - pos_) return fail(QStringLiteral("AMF3 traits longer than their message"));
            for (std::uint32_t i = 0; i < sealed; ++i) {
                // Names held in the traits table cost memory as elements do.
                if (!countElement()) return false;
                if (!amf3String(t.sealed.emplace_back())) return false;
            }
            if (amf3Traits_.size() >= limits_.maxReferences)
                return fail(QStringLiteral("too many AMF3 traits references"));
            ti = amf3Traits_.size();
            amf3Traits_.push_back(std::move(t));
        }
        const bool dynamic = amf3Traits_[ti].dynamic;
        const std::size_t sealedCount = amf3Traits_[ti].sealed.size();
        if (amf3Traits_[ti].externalizable) {
            // The two externalizable wrappers of the Flex messaging classes hold one value;
            // any other class has a private format that cannot be skipped.
            const QString className = amf3Traits_[ti].className;
            if (className == QLatin1String("flex.messaging.io.ArrayCollection") ||
                className == QLatin1String("flex.messaging.io.ObjectProxy")) {
                // The wrapper took its own slot before the value inside. Its slot then gets the
                // same value, so a reference to the wrapper resolves to what it holds.
                if (!amf3(depth + 1, out)) return false;
                amf3Objects_[slot] = out;
                return true;
            }
            return fail(QStringLiteral("unknown externalizable class %1").arg(className));
        }
        MemberList& members = memberList(depth);
        const std::size_t from = members.size();
        // Sealed values arrive without names, in the order of the names in the traits.
        for (std::size_t i = 0; i < sealedCount; ++i) {
            if (!countElement()) return false;
            Member& m = members.emplace_back(amf3Traits_[ti].sealed[i]);
            if (!amf3(depth + 1, m.value)) return false;
        }
        if (dynamic) {
            // Dynamic members carry their names and end at an empty one.
            for (;;) {
                const QString* key = amf3Text();
                if (!key) return false;
                if (key->isEmpty()) break;
                if (!countElement()) return false;
                Member& m = members.emplace_back(*key);
                if (!amf3(depth + 1, m.value)) return false;
            }
        }
        setMembers(out, Type::Object, amf3Traits_[ti].className, members, from);
        return done();
    }
    case A3VectorInt:
    case A3VectorUint:
    case A3VectorDouble: {
        const std::size_t width = marker == A3VectorDouble ? 8 : 4;
        std::uint8_t fixedLength;
        // The flag for a fixed-length vector is read to move past it and is not kept.
        if (!byte(fixedLength)) return false;
        // Dividing the bytes left avoids the overflow that n * width could meet. With 20 bytes
        // left and a width of 8, at most 2 elements pass.
        if (n > (size_ - pos_) / width) return fail(QStringLiteral("AMF3 vector longer than its message"));
        ElementList& els = elementList(depth);
        const std::size_t from = els.size();
        els.reserve(from + reservable(n));
        for (std::uint32_t i = 0; i < n; ++i) {
            if (!countElement()) return false;
            Value& e = els.emplace_back();
            if (marker == A3VectorDouble) {
                e.type_ = Type::Number;
                // Cannot run short, as the check on n covers the bytes of all the elements.
                readDouble(e.num_);
            } else {
                std::uint32_t u = 0;  // the length was checked above
                be32(u);
                // Unsigned elements become Number because an Integer is made from 32 signed bits:
                // 0xFFFFFFFF is -1 in an int vector and 4294967295 in an unsigned one.
                e.type_ = marker == A3VectorInt ? Type::Integer : Type::Number;
                e.num_ = marker == A3VectorInt ? static_cast<double>(static_cast<std::int32_t>(u)) : u;
            }
        }
        setElements(out, els, from);
        return done();
    }
    case A3VectorObject: {
        std::uint8_t fixedLength;
        if (!byte(fixedLength)) return false;
        QString typeName;  // the element type's name
        // The name is dropped, but it must be read as an AMF3 string: it may enter the string
        // table and so count for later references.
        if (!amf3String(typeName)) return false;
        if (n > size_ - pos_) return fail(QStringLiteral("AMF3 vector longer than its message"));
        ElementList& els = elementList(depth);
        const std::size_t from = els.size();
        els.reserve(from + reservable(n));
        for (std::uint32_t i = 0; i < n; ++i) {
            if (!countElement()) return false;
            if (!amf3(depth + 1, els.emplace_back())) return false;
        }
        setElements(out, els, from);
        return done();
    }
    case A3Dictionary: {
        std::uint8_t weakKeys;
        if (!byte(weakKeys)) return false;
        if (n > size_ - pos_) return fail(QStringLiteral("AMF3 dictionary longer than its message"));
        MemberList& entries = memberList(depth);
        const std::size_t from = entries.size();
        for (std::uint32_t i = 0; i < n; ++i) {
            if (!countElement()) return false;
            // A key may be a value of any type and is reduced to its text. The Integer 1 and the
            // String "1" thus both give the name "1", and both entries are kept in order.
            Value k;
            if (!amf3(depth + 1, k)) return false;
            Member& m = entries.emplace_back();
            m.name = k.text();
            if (!amf3(depth + 1, m.value)) return false;
        }
        setMembers(out, Type::EcmaArray, QString(), entries, from);
        return done();
    }
    default: return fail(QStringLiteral("unsupported AMF3 marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

// ---- Writer ------------------------------------------------------------------------------

void AmfWriter::writeU8(std::uint8_t b) { out_.append(static_cast<char>(b)); }
// Network order, high byte first; the wider writes build on this one.
void AmfWriter::writeU16(std::uint16_t v) {
    writeU8(v >> 8);
    writeU8(v & 0xFF);
}
void AmfWriter::writeU32(std::uint32_t v) {
    writeU16(v >> 16);
    writeU16(v & 0xFFFF);
}
void AmfWriter::writeDouble(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof d);
    writeU32(static_cast<std::uint32_t>(bits >> 32));
    writeU32(static_cast<std::uint32_t>(bits));
}
void AmfWriter::writeShortString(const QString& s) {
    QByteArray u = s.toUtf8();
    // The length field has 16 bits, so 65535 bytes is the most that can be written.
    if (u.size() > 0xFFFF) u.truncate(0xFFFF);
    writeU16(static_cast<std::uint16_t>(u.size()));
    out_.append(u);
}
// objectCount_ is kept apart from the size of objects_ because values without an identity take a
// number but have no entry there.
void AmfWriter::resetAmf3Tables() {
    strings_.clear();
    objects_.clear();
    objectCount_ = 0;
    traits_.clear();
}

void AmfWriter::amf0Members(std::span<const Member> members) {
    for (const auto& m : members) {
        if (m.name.isEmpty()) continue;  // an empty key would read as the end marker
        writeShortString(m.name);
        writeAmf0(m.value);
    }
    writeU16(0);
    writeU8(A0ObjectEnd);
}

// Writes values in full each time: an object used twice is written twice, with no AMF0 reference.
// Integer and Number share one marker, so an Integer reads back as a Number.
void AmfWriter::writeAmf0(const Value& v) {
    switch (v.type()) {
    case Type::Undefined: writeU8(A0Undefined); return;
    case Type::Null: writeU8(A0Null); return;
    case Type::Boolean:
        writeU8(A0Boolean);
        writeU8(v.toBool() ? 1 : 0);
        return;
    case Type::Number:
    case Type::Integer:
        writeU8(A0Number);
        writeDouble(v.toNumber());
        return;
    case Type::String: {
        const QByteArray u = v.toString().toUtf8();
        // The size in UTF-8 bytes decides, not the number of characters: 65535 bytes still fit the
        // short form, 65536 need the long one.
        if (u.size() > 0xFFFF) {
            writeU8(A0LongString);
            writeU32(static_cast<std::uint32_t>(u.size()));
        } else {
            writeU8(A0String);
            writeU16(static_cast<std::uint16_t>(u.size()));
        }
        out_.append(u);
        return;
    }
    case Type::Xml: {
        const QByteArray u = v.toString().toUtf8();
        writeU8(A0Xml);
        writeU32(static_cast<std::uint32_t>(u.size()));
        out_.append(u);
        return;
    }
    case Type::Date:
        writeU8(A0Date);
        writeDouble(v.toNumber());
        // The reserved time-zone field.
        writeU16(0);
        return;
    case Type::Object:
        if (v.className().isEmpty()) {
            writeU8(A0Object);
        } else {
            writeU8(A0Typed);
            writeShortString(v.className());
        }
        amf0Members(v.members());
        return;
    case Type::EcmaArray:
        writeU8(A0Ecma);
        writeU32(static_cast<std::uint32_t>(v.members().size()));
        amf0Members(v.members());
        return;
    case Type::StrictArray:
        writeU8(A0Strict);
        writeU32(static_cast<std::uint32_t>(v.elements().size()));
        for (const auto& e : v.elements()) writeAmf0(e);
        return;
    case Type::ByteArray:  // AMF0 has no byte array: switch for this one value
        writeSwitchedAmf3(v);
        return;
    }
}

void AmfWriter::writeSwitchedAmf3(const Value& v) {
    writeU8(A0AvmPlus);
    // The reader clears its tables at each switch marker, so references from before it must not be
    // used after it.
    resetAmf3Tables();
    writeAmf3(v);
}

// The mask keeps the low 29 bits, which puts negative integers in two's complement: -1 becomes
// 0x1FFFFFFF and goes out as four 0xFF bytes. 300 takes two bytes, 0x82 0x2C.
void AmfWriter::u29(std::uint32_t v) {
    v &= 0x1FFFFFFF;
    if (v < 0x80) {
        writeU8(v);
    } else if (v < 0x4000) {
        writeU8(((v >> 7) & 0x7F) | 0x80);
        writeU8(v & 0x7F);
    } else if (v < 0x200000) {
        writeU8(((v >> 14) & 0x7F) | 0x80);
        writeU8(((v >> 7) & 0x7F) | 0x80);
        writeU8(v & 0x7F);
    } else {
        // The shifts are 22, 15 and 8 rather than multiples of seven, because the last byte
        // carries eight bits.
        writeU8(((v >> 22) & 0x7F) | 0x80);
        writeU8(((v >> 15) & 0x7F) | 0x80);
        writeU8(((v >> 8) & 0x7F) | 0x80);
        writeU8(v & 0xFF);
    }
}

// The first string "ab" goes out as 0x05 and its two bytes and becomes number 0; the next time it
// is the single byte 0x00. An empty string is the literal 0x01 and takes no number.
void AmfWriter::amf3String(const QString& s) {
    if (s.isEmpty()) {
        writeU8(0x01);
        return;
    }
    auto it = strings_.constFind(s);
    if (it != strings_.constEnd()) {
        u29(*it << 1);
        return;
    }
    // The index is the table size before the insertion, which matches the order in which the
    // reader appends its strings.
    const auto index = static_cast<std::uint32_t>(strings_.size());
    strings_.insert(s, index);
    const QByteArray u = s.toUtf8();
    u29((static_cast<std::uint32_t>(u.size()) << 1) | 1);
    out_.append(u);
}

// The tables last from one call to the next until they are reset. They hold identities as bare
// pointers, so values already written must stay alive until then: a new value at a reused address
// would pass for the old one.
void AmfWriter::writeAmf3(const Value& v) {
    // Complex values already written in this message go by reference; dates and XML count in
    // the table too (the reader numbers them) but are always written in full.
    auto byReference = [this](const Value& val) {
        // True means a reference was written and the value is done; false means the caller must
        // write the contents. It has to run once for each complex value and before its children,
        // or the numbers drift from the reader's slots.
        const void* id = val.identity();
        if (id) {
            auto it = objects_.constFind(id);
            if (it != objects_.constEnd()) {
                u29(*it << 1);
                return true;
            }
            objects_.insert(id, objectCount_);
        }
        ++objectCount_;  // scalars with no identity still take a place
        return false;
    };
    switch (v.type()) {
    case Type::Undefined: writeU8(A3Undefined); return;
    case Type::Null: writeU8(A3Null); return;
    case Type::Boolean: writeU8(v.toBool() ? A3True : A3False); return;
    case Type::Integer: {
        const auto i = static_cast<std::int32_t>(v.toNumber());
        if (i >= kInt29Min && i <= kInt29Max) {
            writeU8(A3Integer);
            u29(static_cast<std::uint32_t>(i));
        } else {
            writeU8(A3Double);
            writeDouble(v.toNumber());
        }
        return;
    }
    case Type::Number:
        writeU8(A3Double);
        writeDouble(v.toNumber());
        return;
    case Type::String:
        writeU8(A3String);
        amf3String(v.toString());
        return;
    case Type::Xml: {
        writeU8(A3Xml);
        // Called for the numbering alone. The result is ignored because the text follows in full
        // either way.
        byReference(v);
        const QByteArray u = v.toString().toUtf8();
        u29((static_cast<std::uint32_t>(u.size()) << 1) | 1);
        out_.append(u);
        return;
    }
    case Type::Date:
        writeU8(A3Date);
        byReference(v);
        // A header with only the low bit set: a literal, not a reference.
        writeU8(0x01);
        writeDouble(v.toNumber());
        return;
    case Type::ByteArray: {
        writeU8(A3ByteArray);
        if (byReference(v)) return;
        const QByteArray b = v.toBytes();
        u29((static_cast<std::uint32_t>(b.size()) << 1) | 1);
        out_.append(b);
        return;
    }
    case Type::StrictArray:
        writeU8(A3Array);
        if (byReference(v)) return;
        u29((static_cast<std::uint32_t>(v.elements().size()) << 1) | 1);
        writeU8(0x01);  // no associative part
        for (const auto& e : v.elements()) writeAmf3(e);
        return;
    case Type::EcmaArray:
        writeU8(A3Array);
        if (byReference(v)) return;
        // The byte is a whole header, a literal with a dense count of 0. All the members go into
        // the associative part, including those with names such as "0".
        writeU8(0x01);  // no dense part
        for (const auto& m : v.members()) {
            // An empty name would end the associative part early, and the reader would take the
            // next value for something else.
            if (m.name.isEmpty()) continue;
            amf3String(m.name);
            writeAmf3(m.value);
        }
        writeU8(0x01);
        return;
    case Type::Object: {
        writeU8(A3Object);
        if (byReference(v)) return;
        // Anonymous objects are dynamic with no sealed members; typed ones seal every member
        // in order, so a class sent twice with the same members goes by traits reference.
        const QString cls = v.className();
        std::vector<QString> sealed;
        if (!cls.isEmpty())
            for (const auto& m : v.members()) sealed.push_back(m.name);
        bool traitsFound = false;
        // Traits match only if the class and the names agree in the same order. Anonymous objects
        // all have an empty class and no sealed names, so from the second on they refer to the
        // first one's traits. Index 0 is written as 1, index 1 as 5.
        for (std::size_t i = 0; i < traits_.size(); ++i) {
            if (traits_[i].first == cls && traits_[i].second == sealed) {
                u29(static_cast<std::uint32_t>((i << 2) | 1));
                traitsFound = true;
                break;
            }
        }
        if (!traitsFound) {
            traits_.emplace_back(cls, sealed);
            // Two sealed members give (2 << 4) | 3 = 0x23; an anonymous object gives 8 | 3 = 0x0B.
            // The low two bits say that both the object and its traits are literals.
            const std::uint32_t dyn = cls.isEmpty() ? 8 : 0;
            u29((static_cast<std::uint32_t>(sealed.size()) << 4) | dyn | 0x3);
            amf3String(cls);
            for (const auto& s : sealed) amf3String(s);
        }
        if (cls.isEmpty()) {
            for (const auto& m : v.members()) {
                if (m.name.isEmpty()) continue;
                amf3String(m.name);
                writeAmf3(m.value);
            }
            writeU8(0x01);
        } else {
            // One value for each sealed name, in the same order. Nothing may be skipped here, not
            // even a member with an empty name, because the traits have fixed the count.
            for (const auto& m : v.members()) writeAmf3(m.value);
        }
        return;
    }
    }
}

// A new writer for each call, so the result refers to nothing outside itself.
QByteArray encodeAmf0(const Value& v) {
    AmfWriter w;
    w.writeAmf0(v);
    return w.take();
}
QByteArray encodeAmf3(const Value& v) {
    AmfWriter w;
    w.writeAmf3(v);
    return w.take();
}
// The bytes must hold exactly one value: anything left over makes the result empty, as malformed
// data does. The reader's error text is not passed on.
std::optional<Value> decodeAmf0(const QByteArray& b) {
    AmfReader r(b);
    auto v = r.readAmf0();
    if (!v || !r.atEnd()) return std::nullopt;
    return v;
}
// As in decodeAmf0, leftover bytes count as failure. The data is read as bare AMF3, without the
// switch marker that introduces it inside AMF0.
std::optional<Value> decodeAmf3(const QByteArray& b) {
    AmfReader r(b);
    auto v = r.readAmf3();
    if (!v || !r.atEnd()) return std::nullopt;
    return v;
}

}  // namespace qv::rtmp
