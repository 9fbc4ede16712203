// The checked decoding of server messages: what the body's `msg` may be, what each typed getter
// accepts and refuses, and that the table applies only complete records.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <cmath>
#include <limits>

#include "core/services/messages/ServerMessage.h"

using namespace qv::msg;

namespace {
// The text goes in as a QString, the one type of `msg` that gets decoded below. The same text as a
// QByteArray, a number or a ready-made map is refused as MsgNotText before any parsing.
QVariantMap body(const char* json) { return {{QStringLiteral("msg"), QString::fromUtf8(json)}}; }
}  // namespace

TEST(ServerMessage, MsgMustBeAJsonObjectText) {
    struct Case {
        const char* what;
        QVariantMap body;
        Problem problem;
    };
    // The rows follow the order of the checks: `msg` must be text, the text must parse, and the
    // result must be an object. Empty text is still text, so it fails as NotJson, not MsgNotText.
    // An array parses and so gets as far as NotObject, while a bare string is already refused as
    // NotJson.
    const std::vector<Case> cases = {
        {"object", body(R"({"a":1})"), Problem::None},
        {"empty object", body("{}"), Problem::None},
        {"no msg", QVariantMap{{"other", "x"}}, Problem::MsgNotText},
        {"empty body", QVariantMap{}, Problem::MsgNotText},
        {"msg a number", QVariantMap{{"msg", 3}}, Problem::MsgNotText},
        {"msg already a map", QVariantMap{{"msg", QVariantMap{{"a", 1}}}}, Problem::MsgNotText},
        {"msg a byte array", QVariantMap{{"msg", QByteArray("{}")}}, Problem::MsgNotText},
        {"not JSON", body("{a:1"), Problem::NotJson},
        {"empty text", body(""), Problem::NotJson},
        {"trailing garbage", body("{} x"), Problem::NotJson},
        {"NaN literal", body(R"({"w":NaN})"), Problem::NotJson},
        {"an array", body("[1,2]"), Problem::NotObject},
        {"a bare text", body(R"("x")"), Problem::NotJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Rejection for each row keeps the fault of one row from being taken for the result
        // of the next.
        Rejection why;
        const auto o = parseMsg(c.body, why);
        EXPECT_EQ(why.problem, c.problem);
        EXPECT_EQ(o.has_value(), c.problem == Problem::None);
    }
    // The text is well-formed JSON but longer than 10 characters, so the length limit alone can
    // cause this refusal.
    Limits small;
    small.maxMsgChars = 10;
    Rejection why;
    EXPECT_FALSE(parseMsg(body(R"({"aaaaaaaaaaa":1})"), why, small));
    EXPECT_EQ(why.problem, Problem::MsgTooLong);
}

TEST(ServerMessage, TypedGetters) {
    // Each row reads one member of one object and tells what it gives or why it refuses.
    enum Kind { Text, OptText, Flag, OptFlag, Whole, Number, Object, OptObject, List };
    struct Case {
        const char* json;
        Kind kind;
        QVariant expected;  // for a refusal: unused
        Problem problem;
    };
    // Null counts as absent: a required getter reports Missing, an optional one gives its
    // fallback. An optional member of the wrong type is still refused, not replaced by the
    // fallback. Nothing is converted between types, so "640" is no number and 1 is no flag.
    const std::vector<Case> cases = {
        {R"({"k":"v"})", Text, "v", Problem::None},
        {R"({"k":""})", Text, "", Problem::None},
        {R"({})", Text, {}, Problem::Missing},
        {R"({"k":null})", Text, {}, Problem::Missing},
        {R"({"k":1})", Text, {}, Problem::WrongType},
        {R"({"k":true})", Text, {}, Problem::WrongType},
        {R"({"k":{}})", Text, {}, Problem::WrongType},
        {R"({})", OptText, "fb", Problem::None},
        {R"({"k":null})", OptText, "fb", Problem::None},
        {R"({"k":"v"})", OptText, "v", Problem::None},
        {R"({"k":[]})", OptText, {}, Problem::WrongType},
        {R"({"k":true})", Flag, true, Problem::None},
        {R"({"k":false})", Flag, false, Problem::None},
        {R"({})", Flag, {}, Problem::Missing},
        {R"({"k":"true"})", Flag, {}, Problem::WrongType},
        {R"({"k":1})", Flag, {}, Problem::WrongType},
        {R"({})", OptFlag, false, Problem::None},
        {R"({"k":null})", OptFlag, false, Problem::None},
        {R"({"k":true})", OptFlag, true, Problem::None},
        {R"({"k":"yes"})", OptFlag, {}, Problem::WrongType},
        {R"({"k":640})", Whole, 640, Problem::None},
        {R"({"k":639.9})", Whole, 639, Problem::None},
        {R"({"k":0})", Whole, 0, Problem::None},
        {R"({"k":-1})", Whole, {}, Problem::OutOfRange},
        {R"({"k":100001})", Whole, {}, Problem::OutOfRange},
        {R"({"k":100000.5})", Whole, 100000, Problem::None},
        {R"({"k":1e300})", Whole, {}, Problem::OutOfRange},
        {R"({"k":"640"})", Whole, {}, Problem::WrongType},
        {R"({})", Whole, {}, Problem::Missing},
        {R"({"k":2.5})", Number, 2.5, Problem::None},
        {R"({"k":-0.5})", Number, {}, Problem::OutOfRange},
        {R"({"k":{"a":1}})", Object, 1, Problem::None},
        {R"({"k":[1]})", Object, {}, Problem::WrongType},
        {R"({})", Object, {}, Problem::Missing},
        {R"({})", OptObject, 0, Problem::None},
        {R"({"k":"x"})", OptObject, {}, Problem::WrongType},
        {R"({"k":[1,2,3]})", List, 3, Problem::None},
        {R"({"k":[1,2,3,4]})", List, {}, Problem::TooMany},
        {R"({"k":{}})", List, {}, Problem::WrongType},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " kind " + std::to_string(c.kind));
        Rejection why;
        auto o = parseMsg(body(c.json), why);
        // Must stop here on failure, because the next line dereferences `o`.
        ASSERT_TRUE(o);
        // "outer" is the path of the object being read, so a fault in `k` is reported as
        // "outer.k".
        Fields f(*o, why, {}, QStringLiteral("outer"));
        QVariant got;
        const auto k = QLatin1StringView("k");
        switch (c.kind) {
        case Text: got = f.text(k); break;
        case OptText: got = f.optText(k, QStringLiteral("fb")); break;
        case Flag: got = f.flag(k); break;
        case OptFlag: got = f.optFlag(k); break;
        // The fraction is cut off before the range check: 100000.5 becomes 100000 and passes,
        // since the upper bound is included, while 100001 is refused.
        case Whole: got = f.wholeNumber(k, 0, 100000); break;
        // Here the fraction counts: -0.5 is below 0 and refused, and 2.5 comes back unchanged.
        case Number: got = f.number(k, 0, 10); break;
        // Nested objects and lists are reduced to their size so that one QVariant can hold any
        // result: {"a":1} gives 1, and an absent optional object gives 0.
        case Object: got = static_cast<int>(f.object(k).object().size()); break;
        case OptObject: got = static_cast<int>(f.optObject(k).object().size()); break;
        // The second argument is the largest count allowed: three elements pass, four are TooMany.
        case List: got = static_cast<int>(f.list(k, 3).size()); break;
        }
        EXPECT_EQ(why.problem, c.problem) << why.describe().toStdString();
        EXPECT_EQ(f.ok(), c.problem == Problem::None);
        // After a refusal the returned value is not compared; what matters then is that the fault
        // names the right member.
        if (c.problem == Problem::None) {
            EXPECT_EQ(got, c.expected);
        } else {
            EXPECT_EQ(why.member, QStringLiteral("outer.k"));
        }
    }
}

TEST(ServerMessage, NestedPathsCapsAndFirstFaultWins) {
    Limits limits;
    // The cap applies when a member is read, not while parsing: "toolong" has 7 characters, yet
    // parseMsg still gives the object.
    limits.maxTextChars = 4;
    Rejection why;
    auto o = parseMsg(body(R"({"users":[{"userId":"a"},{"userId":7}],"name":"toolong"})"), why, limits);
    ASSERT_TRUE(o);
    Fields f(*o, why, limits);
    const QJsonArray users = f.list(QLatin1StringView("users"));
    // The list name is passed again because the array does not know where it came from; with the
    // index it forms the path "users[0]".
    EXPECT_EQ(f.element(users, 0, QLatin1StringView("users")).text(QLatin1StringView("userId")), "a");
    EXPECT_TRUE(f.ok());
    f.element(users, 1, QLatin1StringView("users")).text(QLatin1StringView("userId"));
    EXPECT_EQ(why.member, "users[1].userId");
    EXPECT_EQ(why.problem, Problem::WrongType);
    f.text(QLatin1StringView("name"));  // also at fault, but the first fault stays
    EXPECT_EQ(why.member, "users[1].userId");
    EXPECT_EQ(why.describe(), "users[1].userId: wrong type");

    // A new Rejection over the same object brings out the fault of `name` that the earlier one hid
    // behind users[1].userId.
    Rejection why2;
    Fields g(*o, why2, limits);
    // Refused text comes back as a null QString, which can be told apart from a member that is
    // really "".
    EXPECT_TRUE(g.text(QLatin1StringView("name")).isNull());
    EXPECT_EQ(why2.problem, Problem::TooLong);
    Rejection why3;
    Fields h(*o, why3, limits);
    // The element itself is the number 1 and not an object, so the path ends at the index and
    // names no member.
    h.element(QJsonArray{1}, 0, QLatin1StringView("users"));
    EXPECT_EQ(why3.describe(), "users[0]: wrong type");
}

TEST(ServerMessage, TableAppliesOnlyCompleteRecordsAndIgnoresUnknownNames) {
    struct Rec {
        QString id;
        int size;
    };
    MessageTable table;
    std::vector<QString> applied;
    table.add<Rec>(
        "sized",
        [](const QVariantMap& b, Rejection& why) {
            // The lambda returns a Rec even when a getter has refused, so it is up to decodeMsg to
            // hold back the half-filled record from the apply step.
            return decodeMsg<Rec>(b, why, [](Fields& f) {
                Rec r;
                r.id = f.text(QLatin1StringView("id"));
                r.size = f.wholeNumber(QLatin1StringView("size"), 0, 10000);
                return r;
            });
        },
        [&](const Rec& r) { applied.push_back(r.id + "=" + QString::number(r.size)); });
    int bare = 0;
    // Without a record type there is no decoding: an empty body and one that is not JSON both
    // reach the handler, which makes `bare` 2 at the end.
    table.add("bare", [&] { ++bare; });

    EXPECT_TRUE(table.handle("sized", body(R"({"id":"a","size":12.7})")));
    // The id is read without fault, but the missing size keeps the whole record from being
    // applied.
    EXPECT_FALSE(table.handle("sized", body(R"({"id":"b"})")));
    EXPECT_EQ(table.lastRejection().describe(), "size: missing");
    // 1e999 is beyond the range of a double. The test asks that the record is refused, not for
    // which reason.
    EXPECT_FALSE(table.handle("sized", body(R"({"id":"c","size":1e999})")));
    EXPECT_FALSE(table.handle("sized", body("not json")));
    EXPECT_FALSE(table.handle("sized", QVariantMap{{"msg", std::numeric_limits<double>::quiet_NaN()}}));
    EXPECT_FALSE(table.handle("unknown", body(R"({"id":"d","size":1})")));
    EXPECT_TRUE(table.handle("bare", QVariantMap{}));
    EXPECT_TRUE(table.handle("bare", body("garbage")));
    // One entry shows that none of the refused messages got through; 12.7 was cut to 12 on the
    // way.
    EXPECT_EQ(applied, std::vector<QString>{"a=12"});
    EXPECT_EQ(bare, 2);
    EXPECT_TRUE(table.knows("sized"));
    EXPECT_FALSE(table.knows("unknown"));
    // Names come back in the order they were added, not sorted.
    EXPECT_EQ(table.names(), (std::vector<QString>{"sized", "bare"}));

    // An apply step that throws stays inside the message.
    MessageTable throwing;
    throwing.add("boom", [] { throw std::runtime_error("boom"); });
    // Nesting the two checks tests one single call both for not throwing and for returning false.
    EXPECT_NO_THROW(EXPECT_FALSE(throwing.handle("boom", {})));
    EXPECT_EQ(throwing.lastRejection().problem, Problem::Failed);
}
