/*
 * Checks the URL parser and the user agent composition on plain text, without any network. Most
 * tests walk a table of inputs and expected results, with SCOPED_TRACE naming the row that failed.
 * The parser is tested for splitting a text into fields, for changing those fields and for joining
 * them again with toString(), whose result often differs from the input because default ports are
 * written out and text before the scheme is dropped.
 */
#include <gtest/gtest.h>

#include "core/util/URLParser.h"
#include "core/util/UserAgent.h"

namespace {

// One text and the fields expected from it. An empty string stands for a part that is missing.
struct ParseCase {
    const char* text;
    const char* protocol;
    const char* host;
    const char* port;
    // Held without its leading slash, which toString() puts back.
    const char* path;
    // All that follows the first "?", so a second one belongs to the value, as in "x=1&y=2?z".
    const char* parameters;
    const char* rebuilt;
};

const ParseCase kParse[] = {
    {"x://h/p?a=1", "x", "h", "", "p", "a=1", "x://h/p?a=1"},
    {"https://h:81/p", "https", "h", "81", "p", "", "https://h:81/p"},
    {"https://h/p", "https", "h", "443", "p", "", "https://h:443/p"},
    {"http://h/p", "http", "h", "80", "p", "", "http://h:80/p"},
    {"rtmp://h/a", "rtmp", "h", "1935", "a", "", "rtmp://h:1935/a"},
    // The default ports are chosen case-sensitively.
    {"HTTP://h/p", "HTTP", "h", "", "p", "", "HTTP://h/p"},
    {"see https://h/p", "https", "h", "443", "p", "", "https://h:443/p"},
    // A ":" without digits ends the match: the rest is ignored.
    {"https://h:x/p", "https", "h", "443", "", "", "https://h:443"},
    // "?" does not end the host.
    {"https://h?a=1", "https", "h?a=1", "443", "", "", "https://h?a=1:443"},
    {"https://h/a/b:c/d?x=1&y=2?z", "https", "h", "443", "a/b:c/d", "x=1&y=2?z", "https://h:443/a/b:c/d?x=1&y=2?z"},
    {"https://h", "https", "h", "443", "", "", "https://h:443"},
    {"9ab://h/p", "ab", "h", "", "p", "", "ab://h/p"},
    {"https:///p", "https", "", "443", "p", "", "https://:443/p"},
};

}  // namespace

TEST(URLParser, ParsesAndRebuildsEveryShape) {
    for (const auto& c : kParse) {
        SCOPED_TRACE(c.text);
        const auto p = URLParser::fromText(QString::fromUtf8(c.text));
        // Stops the test at the first text that does not parse, since p is dereferenced below.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->protocol(), QString::fromUtf8(c.protocol));
        EXPECT_EQ(p->host(), QString::fromUtf8(c.host));
        EXPECT_EQ(p->port(), QString::fromUtf8(c.port));
        EXPECT_EQ(p->path(), QString::fromUtf8(c.path));
        EXPECT_EQ(p->parameters(), QString::fromUtf8(c.parameters));
        EXPECT_EQ(p->toString(), QString::fromUtf8(c.rebuilt));
    }
}

TEST(URLParser, TextsWithoutALetterBeforeTheSchemeSeparatorDoNotParse) {
    for (const char* text : {"", "1://h", "://h", "h/p?a=1", "https:/h/p", "mailto:a@b"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(URLParser::fromText(QString::fromUtf8(text)).has_value());
    }
    // A failed parse leaves the fields as they were.
    auto p = URLParser::fromText(QStringLiteral("https://h:81/p?a=1"));
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->parse(QStringLiteral("1://x")));
    EXPECT_EQ(p->toString(), QStringLiteral("https://h:81/p?a=1"));
    EXPECT_TRUE(p->parse(QStringLiteral("http://other")));
    // A successful parse replaces all the fields: port 81, the path and the parameters of the
    // earlier address are gone, and 80 comes from the new protocol.
    EXPECT_EQ(p->toString(), QStringLiteral("http://other:80"));
}

// The port is replaced even when the text gave one: 81 becomes 443 for https. A protocol without a
// default, such as ftp here, clears it.
TEST(URLParser, ChangingTheProtocolBringsItsDefaultPort) {
    struct {
        const char* text;
        const char* protocol;
        const char* rebuilt;
    } cases[] = {
        {"x://h/p?a=1", "https", "https://h:443/p?a=1"},
        {"https://h:81/p", "http", "http://h:80/p"},
        {"x://h:81/p?q=1", "https", "https://h:443/p?q=1"},
        {"x://h:81/p?q=1", "http", "http://h:80/p?q=1"},
        {"https://h:81/p", "ftp", "ftp://h/p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto p = URLParser::fromText(QString::fromUtf8(c.text));
        ASSERT_TRUE(p);
        p->setProtocol(QString::fromUtf8(c.protocol));
        EXPECT_EQ(p->toString(), QString::fromUtf8(c.rebuilt));
    }
}

// The slash depends on what follows it. With path and parameters both empty there is none; with
// parameters alone it is still written, giving "/?a=1".
TEST(URLParser, RebuildWithChangedPathAndParameters) {
    auto p = URLParser::fromText(QStringLiteral("https://h:443/p?a=1"));
    ASSERT_TRUE(p);
    p->setPath(QString());
    p->setParameters(QString());
    EXPECT_EQ(p->toString(), QStringLiteral("https://h:443"));
    p->setParameters(QStringLiteral("a=1"));
    EXPECT_EQ(p->toString(), QStringLiteral("https://h:443/?a=1"));
    // Set without a leading slash, as toString() adds one itself.
    p->setPath(QStringLiteral("quorvia/api"));
    p->setParameters(QString());
    EXPECT_EQ(p->toString(), QStringLiteral("https://h:443/quorvia/api"));
}

// A value ends at the next "=" as well as at "&", so b in "b=2=3" is "2". The first match wins:
// asking "xb=5&b=2" for b gives 5, not 2.
TEST(URLParser, GetParameter) {
    struct {
        const char* parameters;
        const char* name;
        // Keeps two cases apart: "a=" has an empty value, while "a" without "=" has none.
        std::optional<QString> value;
    } cases[] = {
        {"a=1&b=2=3", "a", QStringLiteral("1")},
        {"a=1&b=2=3", "b", QStringLiteral("2")},
        {"a=1&b=2=3", "c", std::nullopt},
        // The name need not start the piece.
        {"xb=5&b=2", "b", QStringLiteral("5")},
        {"a=", "a", QStringLiteral("")},
        {"", "a", std::nullopt},
        {"a", "a", std::nullopt},
        // Nothing is decoded.
        {"sessionToken=ab%20c+d&errors=", "sessionToken", QStringLiteral("ab%20c+d")},
        {"sessionToken=ab%20c+d&errors=", "errors", QStringLiteral("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parameters) + " / " + c.name);
        auto p = URLParser::fromText(QStringLiteral("https://h/p"));
        ASSERT_TRUE(p);
        p->setParameters(QString::fromUtf8(c.parameters));
        const auto got = p->getParameter(QString::fromUtf8(c.name));
        // Compared first, so that both optionals are known to be filled when they are dereferenced
        // below.
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.value);
        }
    }
}

// The model goes in before ")" and the system version before the first ";", or at the end if there
// is none. "(Linux; U; en-US)" with "Phone 5" and "6.0" thus becomes "(Linux 6.0; U; en-US; Phone
// 5)". An empty model or version adds nothing, not even its separator.
TEST(UserAgent, ComposesDeviceAndApplication) {
    struct {
        const char* agent;
        const char* machine;
        const char* os;
        const char* expected;
    } cases[] = {
        {"Agent/5.0 (Linux; U; en-US) Kit/533", "Phone 5", "6.0",
         "Agent/5.0 (Linux 6.0; U; en-US; Phone 5) Kit/533 Meet/1.2.0"},
        {"Agent/5.0 (Linux; U; en-US) Kit/533", "", "", "Agent/5.0 (Linux; U; en-US) Kit/533 Meet/1.2.0"},
        {"Agent/5.0 (Linux; U; en-US) Kit/533", "Phone 5", "",
         "Agent/5.0 (Linux; U; en-US; Phone 5) Kit/533 Meet/1.2.0"},
        {"Agent/5.0 (Linux; U; en-US) Kit/533", "", "6.0", "Agent/5.0 (Linux 6.0; U; en-US) Kit/533 Meet/1.2.0"},
        // Without ")" the model goes to the end; the version then sits before the "; " it brought.
        {"Agent/5.0", "Phone 5", "6.0", "Agent/5.0 6.0; Phone 5 Meet/1.2.0"},
        {"Agent/5.0", "", "6.0", "Agent/5.0 6.0 Meet/1.2.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(composeUserAgent(QString::fromUtf8(c.agent), {QString::fromUtf8(c.machine), QString::fromUtf8(c.os)},
                                   QStringLiteral("Meet"), QStringLiteral("1.2.0")),
                  QString::fromUtf8(c.expected));
    }
}

TEST(UserAgent, DefaultAgentHasTheCommentPartTheCompositionNeeds) {
    const QString agent = defaultHttpUserAgent();
    EXPECT_TRUE(agent.startsWith(QStringLiteral("Mozilla/5.0 (")));
    const qsizetype semicolon = agent.indexOf(QLatin1Char(';'));
    const qsizetype close = agent.indexOf(QLatin1Char(')'));
    // indexOf gives -1 when the character is missing: a missing ";" fails here, and a missing ")"
    // fails the comparison below.
    ASSERT_GT(semicolon, 0);
    EXPECT_LT(semicolon, close);
    const QString composed = composeUserAgent(agent, {QStringLiteral("Tab 9"), QStringLiteral("12")},
                                              QStringLiteral("App"), QStringLiteral("0.1.0"));
    // These two show that the version landed before a semicolon and the model just before the
    // closing bracket, not at the end of the agent.
    EXPECT_TRUE(composed.contains(QStringLiteral(" 12;")));
    EXPECT_TRUE(composed.contains(QStringLiteral("; Tab 9)")));
    EXPECT_TRUE(composed.endsWith(QStringLiteral(" App/0.1.0")));
}
