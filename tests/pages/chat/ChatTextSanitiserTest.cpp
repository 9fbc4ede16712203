/*
 * Fixes the exact output of the chat text sanitiser and its decision on which links may be opened.
 * A table of input and output pairs runs through toStyledText, one test per row, while two
 * separate tests cover the nesting cap and the link check. The table's pattern is that a few
 * formatting tags are kept in a normalised form, images, scripts and styles disappear, and other
 * markup is escaped so that it shows as text. The rows share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "util/ChatTextSanitiser.h"

namespace {

struct Case {
    const char* what;
    const char* in;
    const char* out;
};

class Sanitised : public testing::TestWithParam<Case> {};

// Compares the whole string, so a surviving attribute or a missing closing tag fails too.
TEST_P(Sanitised, AsStyledText) {
    const Case& c = GetParam();
    EXPECT_EQ(ChatTextSanitiser::toStyledText(QString::fromUtf8(c.in)).toStdString(), std::string(c.out)) << c.what;
}

// In "<b><i>x</b>y</i>" the </b> first closes the inner i, y is then plain, and the late </i> has
// nothing to close and is dropped. The control character row splits its literal because the b
// would otherwise be read as part of the hex escape.
const Case cases[] = {
    {"plain text", "hello there", "hello there"},
    {"comparisons are text", "a < b > c", "a &lt; b &gt; c"},
    {"a lone <", "if x <y then", "if x &lt;y then"},
    {"ampersands and quotes", "Tom & \"Jerry\" 'x'", "Tom &amp; &quot;Jerry&quot; &#39;x&#39;"},
    {"entities are not decoded", "&lt;b&gt;", "&amp;lt;b&amp;gt;"},
    {"bold kept", "<b>word</b>", "<b>word</b>"},
    {"upper case and attributes dropped", "<B style=\"x\">w</B>", "<b>w</b>"},
    {"italic and underline", "<i>a</i><u>b</u>", "<i>a</i><u>b</u>"},
    {"line break tag", "a<br>b<br/>c", "a<br>b<br>c"},
    {"typed line breaks", "a\nb\r\nc", "a<br>b<br>c"},
    {"unclosed tags are closed", "<b><i>x", "<b><i>x</i></b>"},
    {"stray closing tag dropped", "x</b>y", "xy"},
    {"closing an outer tag closes inner ones", "<b><i>x</b>y</i>", "<b><i>x</i></b>y"},
    {"font colour kept", "<font color=\"#ff0000\">red</font>", "<font color=\"#ff0000\">red</font>"},
    {"font colour name", "<font color=blue>b</font>", "<font color=\"blue\">b</font>"},
    {"font with a hostile colour", "<font color=\"red;background:url(x)\" size=7>z</font>", "<font>z</font>"},
    {"image removed", "see <img src=\"http://127.0.0.1:9/x.png\"> this", "see  this"},
    {"unquoted image source removed", "<img src=http://127.0.0.1:9/x.png>", ""},
    {"script removed with its content", "a<script>alert(1)</script>b", "ab"},
    {"unterminated script removes the rest", "a<script>alert(1)", "a"},
    {"style removed with its content", "<style>b{color:red}</style>ok", "ok"},
    {"https link kept", "<a href=\"https://example.org/a?b=1&c=2\">site</a>",
     "<a href=\"https://example.org/a?b=1&amp;c=2\">site</a>"},
    {"http link kept", "<a href='http://h/p'>p</a>", "<a href=\"http://h/p\">p</a>"},
    {"javascript link dropped, text kept", "<a href=\"javascript:alert(1)\">x</a>", "x"},
    {"file link dropped", "<a href=\"file:///etc/passwd\">x</a>", "x"},
    {"link without an address dropped", "<a>x</a>", "x"},
    {"a link inside a link dropped", "<a href=\"https://a/\"><a href=\"https://b/\">x</a></a>",
     "<a href=\"https://a/\">x</a>"},
    {"a quote in an address drops the link", "<a href='https://h/\"onclick=x'>x</a>", "x"},
    {"other tags are shown as text", "<div onclick=x>hi</div>", "&lt;div onclick=x&gt;hi&lt;/div&gt;"},
    {"a forged sender line is text", "<p><b>Moderator</b>: hi</p>", "&lt;p&gt;<b>Moderator</b>: hi&lt;/p&gt;"},
    {"an unterminated tag is text", "<b class=\"x>y", "&lt;b class=&quot;x&gt;y"},
    {"control characters dropped",
     "a\x01"
     "b\tc",
     "ab\tc"},
};

// Tests are numbered by row position, so inserting a row shifts those after it; the what text
// identifies a failure reliably.
INSTANTIATE_TEST_SUITE_P(Table, Sanitised, testing::ValuesIn(cases));

// Opens 100 tags and closes none. Equal counts of maxDepth show that surplus tags are dropped and
// each kept one is closed. This needs maxDepth to be no more than 100.
TEST(ChatTextSanitiser, DeepNestingIsCapped) {
    QString in;
    for (int i = 0; i < 100; ++i) in += QStringLiteral("<b>");
    in += QStringLiteral("x");
    const QString out = ChatTextSanitiser::toStyledText(in);
    EXPECT_EQ(out.count(QStringLiteral("<b>")), ChatTextSanitiser::maxDepth);
    EXPECT_EQ(out.count(QStringLiteral("</b>")), ChatTextSanitiser::maxDepth);
}

TEST(ChatTextSanitiser, OpenableLinks) {
    const std::pair<const char*, bool> links[] = {
        {"https://example.org/", true}, {"http://127.0.0.1:8080/x", true},
        {"HTTPS://EXAMPLE.ORG", true},  {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},  {"data:text/html,x", false},
        {"http:///nohost", false},      {"", false},
        {"mailto:a@b.c", false},
    };
    for (const auto& [link, ok] : links)
        EXPECT_EQ(ChatTextSanitiser::isOpenableLink(QString::fromUtf8(link)), ok) << link;
}

}  // namespace
