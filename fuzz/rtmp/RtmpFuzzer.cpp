// One target over the chunk reader and the AMF decoders. The first byte picks the way in:
// 0 the chunk reader, with every message it yields decoded as the client would; 1 AMF0 values;
// 2 AMF3 values. Every decoded value is written again in AMF3 (which keeps the graph's sharing,
// so its size stays bounded), read back, and must come back as the same value; commands make
// the same round trip through their own codec.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "qv/rtmp/Amf.h"
#include "qv/rtmp/Chunk.h"
#include "qv/rtmp/Messages.h"

using namespace qv::rtmp;

namespace {
// What the writer's output is read back with: the value was already accepted once, and written
// again it may take a few more references and elements than its input did (dates go into the
// AMF3 reference table, typed members come with sealed names).
DecodeLimits readBackLimits() {
    DecodeLimits l;
    l.maxDepth = 64;
    l.maxReferences = 1u << 24;
    l.maxElements = 1u << 26;
    return l;
}

[[noreturn]] void mismatch(const char* what, const Value& a, const Value& b) {
    std::fprintf(stderr, "round trip changed %s: %s became %s\n", what, qPrintable(a.text()), qPrintable(b.text()));
    std::abort();
}

// Named members that AMF3 writes: a member with an empty name would read as the end of a
// dynamic object, so the writer leaves it out (typed objects seal every name and keep it).
std::vector<const Member*> writtenMembers(const Value& v) {
    std::vector<const Member*> out;
    const bool sealed = v.type() == Type::Object && !v.className().isEmpty();
    for (const auto& m : v.members())
        if (sealed || !m.name.isEmpty()) out.push_back(&m);
    return out;
}

// Equality of a value and what became of it after one AMF3 round trip. Pairs already compared
// are remembered, so that a graph with shared parts is compared in time linear in its size.
bool same(const Value& a, const Value& b, std::set<std::pair<const void*, const void*>>& seen) {
    if (a.identity() && b.identity() && !seen.insert({a.identity(), b.identity()}).second) return true;
    if (a.type() == Type::EcmaArray && writtenMembers(a).empty())
        // AMF3 has no empty associative array apart from an empty array.
        return b.type() == Type::StrictArray && b.elements().empty();
    if (a.type() == Type::Integer && (a.toNumber() < -(1 << 28) || a.toNumber() >= (1 << 28)))
        // Outside the 29 bits of an AMF3 integer (a Vector.<int> element): written as a double.
        return b.type() == Type::Number && b.toNumber() == a.toNumber();
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Type::Object:
    case Type::EcmaArray: {
        if (a.className() != b.className()) return false;
        const auto am = writtenMembers(a);
        if (am.size() != b.members().size()) return false;
        for (std::size_t i = 0; i < am.size(); ++i)
            if (am[i]->name != b.members()[i].name || !same(am[i]->value, b.members()[i].value, seen)) return false;
        return true;
    }
    case Type::StrictArray: {
        if (a.elements().size() != b.elements().size()) return false;
        for (std::size_t i = 0; i < a.elements().size(); ++i)
            if (!same(a.elements()[i], b.elements()[i], seen)) return false;
        return true;
    }
    case Type::ByteArray: return a.toBytes() == b.toBytes();
    default: return a == b;  // scalars
    }
}

void roundTrip(const Value& v) {
    const QByteArray bytes = encodeAmf3(v);
    AmfReader r(bytes, readBackLimits());
    const auto back = r.readAmf3();
    if (!back || !r.atEnd()) {
        std::fprintf(stderr, "the writer's output does not read back: %s\n", qPrintable(r.error()));
        std::abort();
    }
    std::set<std::pair<const void*, const void*>> seen;
    if (!same(v, *back, seen)) mismatch("a value", v, *back);
}

void touch(const Value& v) {
    roundTrip(v);
    (void)v.text();
}

void roundTripCommand(const Command& c) {
    const auto back = decodeCommand(encodeCommand(c, ObjectEncoding::Amf3), true, readBackLimits());
    if (!back) {
        std::fprintf(stderr, "a written command does not read back\n");
        std::abort();
    }
    const bool sameTxn =
        back->transactionId == c.transactionId || (std::isnan(back->transactionId) && std::isnan(c.transactionId));
    std::set<std::pair<const void*, const void*>> seen;
    if (back->name != c.name || !sameTxn || !same(c.commandObject, back->commandObject, seen) ||
        back->args.size() != c.args.size())
        mismatch("a command", Value::string(c.name), Value::string(back->name));
    for (std::size_t i = 0; i < c.args.size(); ++i)
        if (!same(c.args[i], back->args[i], seen)) mismatch("a command argument", c.args[i], back->args[i]);
}

void decodeMessage(const Message& m) {
    const DecodeLimits limits;
    switch (m.type) {
    case msg::CommandAmf0:
    case msg::CommandAmf3:
        if (auto c = decodeCommand(m.body, m.type == msg::CommandAmf3, limits)) {
            touch(c->commandObject);
            for (const auto& a : c->args) touch(a);
            roundTripCommand(*c);
        }
        break;
    case msg::SharedObjectAmf0:
    case msg::SharedObjectAmf3:
        if (auto so = decodeSharedObject(m.body, m.type == msg::SharedObjectAmf3, limits)) {
            for (const auto& e : so->events) {
                for (const auto& [k, v] : e.entries) touch(v);
                for (const auto& a : e.args) touch(a);
            }
            (void)encodeSharedObject(*so, ObjectEncoding::Amf3);
        }
        break;
    case msg::DataAmf0:
    case msg::DataAmf3:
        if (auto d = decodeData(m.body, m.type == msg::DataAmf3, limits))
            for (const auto& v : d->values) touch(v);
        break;
    case msg::UserControl: (void)parseUserControl(m.body); break;
    default: break;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char* p = reinterpret_cast<const char*>(data + 1);
    const std::size_t n = size - 1;
    switch (data[0] % 3) {
    case 0: {
        ChunkReader r(ChunkLimits{1u << 20, 4u << 20});
        ChunkWriter w;
        // Fed in two pieces, so that a chunk cut between reads is exercised too.
        r.append(p, n / 2);
        while (auto m = r.next()) decodeMessage(*m);
        r.append(p + n / 2, n - n / 2);
        while (auto m = r.next()) {
            decodeMessage(*m);
            (void)w.write(*m);
        }
        break;
    }
    case 1: {
        AmfReader r(p, n);
        while (!r.atEnd())
            if (auto v = r.readAmf0())
                touch(*v);
            else
                break;
        break;
    }
    case 2: {
        AmfReader r(p, n);
        while (!r.atEnd())
            if (auto v = r.readAmf3())
                touch(*v);
            else
                break;
        break;
    }
    }
    return 0;
}
