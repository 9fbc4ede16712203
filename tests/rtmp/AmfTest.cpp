// Golden byte tables of AMF0 and AMF3, worked out from the published formats, both ways.
#include <gtest/gtest.h>

#include <cmath>

#include "Hex.h"
#include "qv/rtmp/Amf.h"

using namespace qv::rtmp;
using V = Value;

namespace {
// One table row: a label for failure messages, a value, and its encoding as hex pairs. The golden
// tables are checked in both directions, the tables of forms we never write only by decoding.
struct Golden {
    const char* what;
    Value value;
    const char* bytes;
};

// Takes members as a list of pairs because their order shows in the encoded bytes. With a class
// name the value becomes a typed object, which is encoded differently from an anonymous one.
V obj(std::vector<std::pair<QString, V>> m, const QString& cls = {}) { return V::object(std::move(m), cls); }
}  // namespace

TEST(Amf0, GoldenTableEncodesAndDecodes) {
    const std::vector<Golden> table = {
        {"number", V::number(1.0), "00 3f f0 00 00 00 00 00 00"},
        {"negative number", V::number(-0.5), "00 bf e0 00 00 00 00 00 00"},
        {"true", V::boolean(true), "01 01"},
        {"false", V::boolean(false), "01 00"},
        {"string", V::string("abc"), "02 00 03 61 62 63"},
        {"utf-8 string", V::string(QString::fromUtf8("\xc3\xa9")), "02 00 02 c3 a9"},
        {"empty string", V::string(""), "02 00 00"},
        {"null", V::null(), "05"},
        {"undefined", V::undefined(), "06"},
        {"object, members in order", obj({{"b", V::number(1)}, {"a", V::null()}}),
         "03 00 01 62 00 3f f0 00 00 00 00 00 00 00 01 61 05 00 00 09"},
        {"empty object", obj({}), "03 00 00 09"},
        {"typed object", obj({{"x", V::null()}}, "C"), "10 00 01 43 00 01 78 05 00 00 09"},
        {"ecma array", V::ecmaArray({{"a", V::string("b")}}), "08 00 00 00 01 00 01 61 02 00 01 62 00 00 09"},
        {"strict array", V::array({V::number(0), V::string("a")}),
         "0a 00 00 00 02 00 00 00 00 00 00 00 00 00 02 00 01 61"},
        {"date", V::date(1000.0), "0b 40 8f 40 00 00 00 00 00 00 00"},
        {"xml document", V::xml("<a/>"), "0f 00 00 00 04 3c 61 2f 3e"},
        {"byte array switches to AMF3", V::bytes(QByteArray("\x01\x02", 2)), "11 0c 05 01 02"},
    };
    for (const auto& g : table) {
        SCOPED_TRACE(g.what);
        // The table's text goes through hex and back through toHex, so both sides have the same
        // format and a mismatch prints as readable bytes.
        EXPECT_EQ(toHex(encodeAmf0(g.value)), toHex(hex(g.bytes)));
        auto back = decodeAmf0(hex(g.bytes));
        // A refused row ends the test here, before the empty optional would be dereferenced.
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == g.value);
    }
}

// Decoding only, since the encoder picks another form for some of these values; a short string,
// for example, goes out with marker 02 and not 0c. In the ecma row the count says 9 but one member
// follows, so the end marker decides where the members stop, not the count.
TEST(Amf0, DecodesWhatWeNeverWrite) {
    const std::vector<Golden> table = {
        {"long string", V::string("ab"), "0c 00 00 00 02 61 62"},
        {"unsupported reads as undefined", V::undefined(), "0d"},
        {"date time-zone field is ignored", V::date(0), "0b 00 00 00 00 00 00 00 00 ff 88"},
        {"ecma count is only a hint", V::ecmaArray({{"a", V::null()}}), "08 00 00 00 09 00 01 61 05 00 00 09"},
        {"switch to AMF3 integer", V::integer(5), "11 04 05"},
        {"switch to AMF3 object", obj({{"a", V::integer(1)}}), "11 0a 0b 01 03 61 04 01 01"},
    };
    for (const auto& g : table) {
        SCOPED_TRACE(g.what);
        auto back = decodeAmf0(hex(g.bytes));
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == g.value) << back->text().toStdString();
    }
}

TEST(Amf0, LongStringsAboveSixtyFourKiB) {
    const QString big(70000, QLatin1Char('x'));
    const QByteArray b = encodeAmf0(V::string(big));
    // 70000 is 0x11170, more than the 65535 that a two-byte length can hold. The string therefore
    // gets the long marker 0c and a four-byte length, which makes five bytes ahead of the text.
    EXPECT_EQ(toHex(b.left(5)), "0c 00 01 11 70");
    EXPECT_EQ(b.size(), 5 + 70000);
    EXPECT_EQ(decodeAmf0(b)->toString(), big);
}

TEST(Amf0, ReferencesPointAtEarlierObjects) {
    // [ {a: null}, reference 1 ] : the array itself is entry 0, the object entry 1.
    auto v = decodeAmf0(hex("0a 00 00 00 02 03 00 01 61 05 00 00 09 07 00 01"));
    ASSERT_TRUE(v.has_value());
    ASSERT_EQ(v->elements().size(), 2u);
    EXPECT_TRUE(v->elements()[0] == v->elements()[1]);
    // Equality would also hold for a copy with the same content; the identities show that the
    // reference gives back the very same object.
    EXPECT_EQ(v->elements()[0].identity(), v->elements()[1].identity());
}

// The integer rows stand on both sides of each point where the encoding grows: 127 takes one byte
// after the marker and 128 two, 16383 two and 16384 three, 2097151 three and 2097152 four. The
// "max" and "min" rows are the ends of the range that is still written as an integer.
TEST(Amf3, GoldenTableEncodesAndDecodes) {
    // Built once and used several times: where a row's array holds it twice, the second place is
    // written as a short reference and not as its members again.
    const V o = obj({{"a", V::integer(1)}});
    // References count places in the order of appearance. In the "object reference" row the array
    // is 0 and the object 1, written shifted left by one as 02. In the last row the date takes
    // place 1, so the object becomes 2 and its reference 04. The traits row has two different
    // objects of the same class and member names, so the second repeats only its values.
    const std::vector<Golden> table = {
        {"undefined", V::undefined(), "00"},
        {"null", V::null(), "01"},
        {"false", V::boolean(false), "02"},
        {"true", V::boolean(true), "03"},
        {"integer 0", V::integer(0), "04 00"},
        {"integer 127", V::integer(127), "04 7f"},
        {"integer 128", V::integer(128), "04 81 00"},
        {"integer 16383", V::integer(16383), "04 ff 7f"},
        {"integer 16384", V::integer(16384), "04 81 80 00"},
        {"integer 2097151", V::integer(2097151), "04 ff ff 7f"},
        {"integer 2097152", V::integer(2097152), "04 80 c0 80 00"},
        {"integer max", V::integer(268435455), "04 bf ff ff ff"},
        {"integer -1", V::integer(-1), "04 ff ff ff ff"},
        {"integer min", V::integer(-268435456), "04 c0 80 80 00"},
        {"double", V::number(0.5), "05 3f e0 00 00 00 00 00 00"},
        {"string", V::string("abc"), "06 07 61 62 63"},
        {"empty string", V::string(""), "06 01"},
        {"date", V::date(0), "08 01 00 00 00 00 00 00 00 00"},
        {"dense array", V::array({V::integer(1), V::integer(2)}), "09 05 01 04 01 04 02"},
        {"associative array", V::ecmaArray({{"a", V::integer(1)}}), "09 01 03 61 04 01 01"},
        {"anonymous object", o, "0a 0b 01 03 61 04 01 01"},
        {"typed object", obj({{"x", V::integer(1)}, {"y", V::integer(2)}}, "C"), "0a 23 03 43 03 78 03 79 04 01 04 02"},
        {"byte array", V::bytes(QByteArray("\x01\x02\x03", 3)), "0c 07 01 02 03"},
        {"xml", V::xml("<a/>"), "0b 09 3c 61 2f 3e"},
        {"string reference", V::array({V::string("ab"), V::string("ab")}), "09 05 01 06 05 61 62 06 00"},
        {"object reference", V::array({o, o}), "09 05 01 0a 0b 01 03 61 04 01 01 0a 02"},
        {"traits reference",
         V::array({obj({{"x", V::integer(1)}, {"y", V::integer(2)}}, "C"),
                   obj({{"x", V::integer(3)}, {"y", V::integer(4)}}, "C")}),
         "09 05 01 0a 23 03 43 03 78 03 79 04 01 04 02 0a 01 04 03 04 04"},
        {"dates take object-table places", V::array({V::date(0), o, o}),
         "09 07 01 08 01 00 00 00 00 00 00 00 00 0a 0b 01 03 61 04 01 01 0a 04"},
    };
    for (const auto& g : table) {
        SCOPED_TRACE(g.what);
        // Comparing the bytes, and not just the decoded value, also pins down when the encoder
        // uses a reference.
        EXPECT_EQ(toHex(encodeAmf3(g.value)), toHex(hex(g.bytes)));
        auto back = decodeAmf3(hex(g.bytes));
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == g.value);
    }
}

// The two values lie one past each end of the integer range in the table above, 268435455 and
// -268435456. Their marker changes from 04 to 05, the one for doubles, so the value is kept and
// not cut to 29 bits.
TEST(Amf3, IntegersOutsideTwentyNineBitsGoAsDoubles) {
    EXPECT_EQ(toHex(encodeAmf3(V::integer(268435456))), toHex(hex("05 41 b0 00 00 00 00 00 00")));
    EXPECT_EQ(toHex(encodeAmf3(V::integer(-268435457))), toHex(hex("05 c1 b0 00 00 01 00 00 00")));
}

// Several wire forms end up in the same kinds of Value: vectors and the array collection become
// plain arrays, a dictionary becomes an ecma array. In the mixed array the named members come
// first and the dense elements follow under their index as key, here "0". Sealed and dynamic
// members join in one list, sealed ones first.
TEST(Amf3, DecodesWhatWeNeverWrite) {
    const std::vector<Golden> table = {
        {"xml document", V::xml("<a/>"), "07 09 3c 61 2f 3e"},
        {"mixed array: dense part under index keys", V::ecmaArray({{"k", V::null()}, {"0", V::integer(7)}}),
         "09 03 03 6b 01 01 04 07"},
        {"sealed and dynamic members", obj({{"s", V::integer(1)}, {"d", V::integer(2)}}, "T"),
         "0a 1b 03 54 03 73 04 01 03 64 04 02 01"},
        {"vector of int", V::array({V::integer(-1), V::integer(2)}), "0d 05 00 ff ff ff ff 00 00 00 02"},
        {"vector of double", V::array({V::number(0.5)}), "0f 03 00 3f e0 00 00 00 00 00 00"},
        {"vector of object", V::array({V::null()}), "10 03 00 01 01"},
        {"array collection wraps an array", V::array({V::integer(1)}),
         "0a 07 43 66 6c 65 78 2e 6d 65 73 73 61 67 69 6e 67 2e 69 6f 2e 41 72 72 61 79 43 6f 6c 6c 65 63 74 69 "
         "6f 6e 09 03 01 04 01"},
        {"dictionary", V::ecmaArray({{"k", V::integer(1)}}), "11 03 00 06 03 6b 04 01"},
    };
    for (const auto& g : table) {
        SCOPED_TRACE(g.what);
        auto back = decodeAmf3(hex(g.bytes));
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == g.value) << back->text().toStdString();
    }
}

TEST(Amf, KeyOrderSurvivesBothEncodings) {
    std::vector<std::pair<QString, V>> m;
    // The names are in no sorted order, so a container that sorts them anywhere on the way would
    // be noticed.
    for (const char* k : {"zeta", "alpha", "mid", "beta", "a1"}) m.emplace_back(k, V::string(k));
    const V v = obj(m);
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one initializer list.
    for (auto codec : {+[](const V& x) { return decodeAmf0(encodeAmf0(x)); },
                       +[](const V& x) { return decodeAmf3(encodeAmf3(x)); }}) {
        auto back = codec(v);
        ASSERT_TRUE(back.has_value());
        std::vector<QString> names;
        for (const auto& mm : back->members()) names.push_back(mm.name);
        EXPECT_EQ(names, (std::vector<QString>{"zeta", "alpha", "mid", "beta", "a1"}));
    }
}

// Bad input has to come back as an empty optional. The rows cover data that ends too early, counts
// larger than the data left, references to entries that do not exist, and markers that are unknown
// or out of place.
TEST(Amf, MalformedInputIsRefused) {
    const std::vector<std::pair<const char*, const char*>> amf0 = {
        {"empty", ""},
        {"truncated number", "00 3f f0"},
        {"string longer than data", "02 00 05 61"},
        {"object without end marker", "03 00 01 61 05"},
        {"object end marker where a value stands", "09"},
        {"reference to nothing", "07 00 00"},
        {"reference to the object being read", "03 00 01 61 07 00 00 00 00 09"},
        {"strict array count beyond data", "0a ff ff ff ff 05"},
        {"movie clip", "04"},
        {"record set", "0e"},
        {"unknown marker", "20"},
        {"wrong end marker", "03 00 00 08"},
    };
    // In the row with a reference to the object being read, entry 0 exists but is not finished
    // yet. It is refused all the same, since accepting it would make an object that contains
    // itself.
    for (const auto& [what, bytes] : amf0) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(decodeAmf0(hex(bytes)).has_value());
    }
    const std::vector<std::pair<const char*, const char*>> amf3 = {
        {"truncated integer", "04 81"},
        {"string reference to nothing", "06 00"},
        {"object reference to nothing", "0a 00"},
        {"cycle: array holding itself", "09 03 01 09 00"},
        {"traits reference to nothing", "0a 05"},
        {"dense count beyond data", "09 ff ff ff 7f 01"},
        {"vector beyond data", "0d ff ff ff 7f 00 00"},
        {"unknown externalizable", "0a 07 03 58"},
        {"unknown marker", "12"},
        {"byte array beyond data", "0c 09 01"},
    };
    // The cycle row is the AMF3 counterpart: the array is entry 0 and its single element refers to
    // entry 0.
    for (const auto& [what, bytes] : amf3) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(decodeAmf3(hex(bytes)).has_value());
    }
}

TEST(Amf, LimitsBoundDepthAndTables) {
    // 100 nested AMF3 arrays of one element each: deeper than the default limit.
    QByteArray deep;
    // Each round opens an array with one element, which the next round fills; the 01 added after
    // the loop is the null inside the innermost one.
    for (int i = 0; i < 100; ++i) deep += hex("09 03 01");
    deep += hex("01");
    EXPECT_FALSE(decodeAmf3(deep).has_value());
    // The limits are, in order, the nesting depth, the size of the reference tables and the number
    // of elements. With a depth of 200 the same bytes decode, which proves that the depth alone
    // had them refused.
    AmfReader r(deep, DecodeLimits{200, 65536, 1u << 20});
    EXPECT_TRUE(r.readAmf3().has_value());

    // 10 distinct strings against a table of 4.
    QByteArray strings = hex("09 15 01");
    // Every string has a letter of its own, so each needs a new table entry and the fifth exceeds
    // the limit of 4. The array's count byte 15 is hex for 21, which is 10 shifted left by one
    // with the low bit set.
    for (int i = 0; i < 10; ++i) strings += hex("06 03") + QByteArray(1, char('a' + i));
    AmfReader small(strings, DecodeLimits{32, 4, 1u << 20});
    EXPECT_FALSE(small.readAmf3().has_value());
    // The same bytes pass under the default limits, so they are well formed.
    EXPECT_TRUE(decodeAmf3(strings).has_value());

    QByteArray wide0 = hex("0a 00 00 00 0a");
    for (int i = 0; i < 10; ++i) wide0 += hex("05");
    // Depth 32 and a table of 100 are ample for one flat array, so the ten elements against a
    // budget of 5 are the reason for the refusal.
    AmfReader few(wide0, DecodeLimits{32, 100, 5});
    EXPECT_FALSE(few.readAmf0().has_value());
}

TEST(Amf, ValueTextAsFaultTextsShowIt) {
    EXPECT_EQ(V::number(3).text(), "3");
    EXPECT_EQ(V::number(0.25).text(), "0.25");
    EXPECT_EQ(V::integer(-7).text(), "-7");
    EXPECT_EQ(V::boolean(true).text(), "true");
    EXPECT_EQ(V::null().text(), "null");
    EXPECT_EQ(V::undefined().text(), "undefined");
    EXPECT_EQ(V::string("x y").text(), "x y");
    EXPECT_EQ(obj({}).text(), "[object Object]");
    // An array's text joins the texts of its elements with commas, while an object's text shows
    // none of its members.
    EXPECT_EQ(V::array({V::number(1), V::string("b")}).text(), "1,b");
    EXPECT_EQ(V::date(0).text(), "1970-01-01T00:00:00.000Z");
    // A peer's date beyond any calendar (found by the fuzzer) is shown as invalid, not cast.
    for (double bad : {1e300, -1.5e116, std::nan("")}) {
        EXPECT_EQ(V::date(bad).text(), "Invalid Date");
        // The variant is null as well, so a receiver can tell such a date from a real one.
        EXPECT_TRUE(V::date(bad).toVariant().isNull());
    }
}

TEST(Amf, ToVariantForReceivers) {
    const V v =
        obj({{"msg", V::string("{}")}, {"n", V::integer(3)}, {"list", V::array({V::boolean(true), V::null()})}});
    const QVariantMap m = v.toVariant().toMap();
    EXPECT_EQ(m.value("msg").toString(), "{}");
    EXPECT_EQ(m.value("n").toInt(), 3);
    EXPECT_EQ(m.value("list").toList().size(), 2);
    // A null inside a list keeps its place as a null variant; it is not dropped, and the list
    // still has two entries.
    EXPECT_TRUE(m.value("list").toList()[1].isNull());
}

TEST(Amf, LargeNestedValuesSurviveBothEncodings) {
    // Lists and objects long enough to outgrow the decoder's first room for members and
    // elements, nested deeper than the depths it keeps at hand, with shared and mixed parts.
    const V shared = obj({{"id", V::number(7)}, {"tag", V::string("shared")}});
    std::vector<V> users;
    for (int i = 0; i < 40; ++i) {
        std::vector<std::pair<QString, V>> m;
        for (int k = 0; k < 20; ++k) {
            const QString key = QStringLiteral("k%1").arg(k);
            // Gives five kinds of member, four of each per object. The strings have only three
            // different texts and shared goes in 160 times (40 objects, 4 places each), so the
            // encoders meet many repeats next to values that change.
            switch (k % 5) {
            case 0: m.emplace_back(key, V::number(i * 100 + k)); break;
            case 1: m.emplace_back(key, V::string(QStringLiteral("v%1 \u00e9").arg(i % 3))); break;
            case 2: m.emplace_back(key, V::boolean(i % 2)); break;
            case 3: m.emplace_back(key, shared); break;
            default: m.emplace_back(key, V::array({V::null(), V::string(key), V::number(i)})); break;
            }
        }
        users.push_back(obj(std::move(m)));
    }
    V deep = V::array(users);
    // Numbers only: AMF0 has no integers.
    for (int d = 0; d < 12; ++d) deep = obj({{"level", V::number(d)}, {"inner", deep}, {"after", V::string("x")}});
    for (auto codec : {+[](const V& x) { return decodeAmf0(encodeAmf0(x)); },
                       +[](const V& x) { return decodeAmf3(encodeAmf3(x)); }}) {
        auto back = codec(deep);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == deep);
        V inner = *back;
        // Goes down through the same 12 wrappers to reach the list of users again.
        for (int d = 0; d < 12; ++d) inner = inner.member("inner");
        ASSERT_EQ(inner.elements().size(), 40u);
        // Checks one far corner without relying on the comparison of whole values: k19 falls in
        // the default case (19 % 5 is 4), whose third element is i, and i is 39 for the last user.
        EXPECT_EQ(inner.elements()[39].member("k19").elements()[2].toNumber(), 39);
    }
}
