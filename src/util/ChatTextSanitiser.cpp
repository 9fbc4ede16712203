/*
 * Turns a chat message into styled text in one pass from left to right. Plain characters are
 * escaped, while each "<" goes to readTag, whose answer decides whether it is text or a whole tag
 * to drop, rewrite or show escaped. Kept tags are written anew from their parsed parts, never
 * copied from the message, so no attribute gets through except a checked link address or colour. A
 * stack of open element names keeps the output properly nested, and whatever is still open at the
 * end is closed there.
 */
#include "util/ChatTextSanitiser.h"

#include <QUrl>
#include <vector>

namespace {

struct Attribute {
    QString name;
    QString value;
};

struct Tag {
    QString name;  // lower case
    bool closing = false;
    bool selfClosing = false;
    std::vector<Attribute> attributes;
};

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Escapes quotes as well as angle brackets, because the same function fills the href attribute. A
// carriage return is dropped, so "\r\n" gives a single <br>.
void appendEscaped(QString& out, QChar c) {
    switch (c.unicode()) {
    case u'&': out += QLatin1StringView("&amp;"); break;
    case u'<': out += QLatin1StringView("&lt;"); break;
    case u'>': out += QLatin1StringView("&gt;"); break;
    case u'"': out += QLatin1StringView("&quot;"); break;
    case u'\'': out += QLatin1StringView("&#39;"); break;
    case u'\n': out += QLatin1StringView("<br>"); break;
    case u'\r': break;
    default:
        // Other control characters have no place in a line of chat.
        if (c.unicode() < 0x20 && c != u'\t') break;
        out += c;
    }
}

void appendEscaped(QString& out, QStringView text) {
    for (QChar c : text) appendEscaped(out, c);
}

// Reads the tag that starts with the "<" at `from`; returns the index just after its ">", or -1
// when no well-formed tag starts there (the "<" is then text).
qsizetype readTag(const QString& s, qsizetype from, Tag& tag) {
    const qsizetype n = s.size();
    // The closing ">" has to lie inside this window. It also bounds the work done for each "<", so
    // a message full of unclosed ones is not scanned to its end every time.
    const qsizetype limit = std::min(n, from + ChatTextSanitiser::maxTagLength);
    qsizetype j = from + 1;
    if (j < limit && s[j] == u'/') {
        tag.closing = true;
        ++j;
    }
    const qsizetype nameStart = j;
    // A letter must follow at once, which keeps ordinary typing intact: in "I <3 you" the "<" is
    // text and comes out as "&lt;3".
    if (j >= limit || !isAsciiLetter(s[j])) return -1;
    while (j < limit && (isAsciiLetter(s[j]) || isAsciiDigit(s[j]))) ++j;
    tag.name = s.mid(nameStart, j - nameStart).toLower();
    while (j < limit) {
        const QChar c = s[j];
        if (c == u'>') return j + 1;
        // A second "<" outside quotes ends the attempt. In "a <b <i>x</i>" the first "<" becomes
        // text, and the caller moves on one character, so "<i>" is still recognised.
        if (c == u'<') return -1;
        if (c.isSpace()) {
            ++j;
            continue;
        }
        if (c == u'/') {
            if (j + 1 < limit && s[j + 1] == u'>') {
                tag.selfClosing = true;
                return j + 2;
            }
            ++j;
            continue;
        }
        Attribute a;
        const qsizetype an = j;
        while (j < limit && !s[j].isSpace() && s[j] != u'=' && s[j] != u'>' && s[j] != u'/' && s[j] != u'<') ++j;
        a.name = s.mid(an, j - an).toLower();
        while (j < limit && s[j].isSpace()) ++j;
        if (j < limit && s[j] == u'=') {
            ++j;
            while (j < limit && s[j].isSpace()) ++j;
            if (j >= limit) return -1;
            // Inside quotes, ">" and "<" belong to the value, so a tag does not end there. A quote
            // left open up to the limit makes the whole thing text.
            if (s[j] == u'"' || s[j] == u'\'') {
                const QChar quote = s[j++];
                const qsizetype vs = j;
                while (j < limit && s[j] != quote) ++j;
                if (j >= limit) return -1;
                a.value = s.mid(vs, j - vs);
                ++j;
            } else {
                const qsizetype vs = j;
                while (j < limit && !s[j].isSpace() && s[j] != u'>' && s[j] != u'<') ++j;
                a.value = s.mid(vs, j - vs);
            }
        }
        tag.attributes.push_back(std::move(a));
    }
    return -1;
}

// The first attribute of that name wins when it is repeated. A missing one gives an empty string,
// which both isOpenableLink and isColour refuse.
QString attribute(const Tag& tag, QLatin1StringView name) {
    for (const Attribute& a : tag.attributes)
        if (a.name == name) return a.value.trimmed();
    return {};
}

// "#rgb", "#rrggbb" or a colour name of letters only.
bool isColour(const QString& c) {
    // A colour that passes consists only of letters, digits and a leading "#", which is why
    // toStyledText can put it between quotes without escaping it.
    if (c.isEmpty() || c.size() > 20) return false;
    if (c[0] == u'#') {
        if (c.size() != 4 && c.size() != 7) return false;
        for (qsizetype i = 1; i < c.size(); ++i) {
            const QChar h = c[i];
            if (!isAsciiDigit(h) && !((h >= u'a' && h <= u'f') || (h >= u'A' && h <= u'F'))) return false;
        }
        return true;
    }
    for (QChar l : c)
        if (!isAsciiLetter(l)) return false;
    return true;
}

bool isRemovedWithContent(const QString& name) {
    return name == QLatin1StringView("script") || name == QLatin1StringView("style");
}

bool isKept(const QString& name) {
    static const char* const kept[] = {"b", "i", "u", "font", "a"};
    for (const char* k : kept)
        if (name == QLatin1StringView(k)) return true;
    return false;
}

// Index just after the end tag of `name` at or after `from`, or the text's end without one.
qsizetype skipElement(const QString& s, qsizetype from, const QString& name) {
    const QString end = QLatin1StringView("</") + name;
    qsizetype at = from;
    while (true) {
        // The search finds a mere prefix too: "</scripts>" matches "</script". Reading the full
        // tag and comparing its name rules that out, and the search then resumes behind the match.
        at = s.indexOf(end, at, Qt::CaseInsensitive);
        if (at < 0) return s.size();
        Tag t;
        const qsizetype after = readTag(s, at, t);
        if (after > 0 && t.closing && t.name == name) return after;
        at += end.size();
    }
}

}  // namespace

bool ChatTextSanitiser::isOpenableLink(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1StringView("http") || scheme == QLatin1StringView("https");
}

QString ChatTextSanitiser::toStyledText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 4);
    std::vector<QString> open;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text[i] != u'<') {
            appendEscaped(out, text[i]);
            ++i;
            continue;
        }
        Tag tag;
        const qsizetype after = readTag(text, i, tag);
        if (after < 0) {
            appendEscaped(out, text[i]);
            ++i;
            continue;
        }
        const qsizetype start = i;
        // The tag counts as consumed from here on, so every continue below drops it without
        // further bookkeeping.
        i = after;
        if (isRemovedWithContent(tag.name)) {
            // Only an opening tag takes content with it. Without an end tag the rest of the
            // message goes too; a stray closing tag vanishes alone.
            if (!tag.closing && !tag.selfClosing) i = skipElement(text, after, tag.name);
            continue;
        }
        if (tag.name == QLatin1StringView("img")) continue;
        if (tag.name == QLatin1StringView("br")) {
            if (!tag.closing) out += QLatin1StringView("<br>");
            continue;
        }
        // An unknown tag is shown as typed, so "<hello>" appears literally instead of
        // disappearing.
        if (!isKept(tag.name)) {
            appendEscaped(out, QStringView(text).mid(start, after - start));
            continue;
        }
        if (tag.closing) {
            // Closes the innermost open element of that name, and what was opened inside it.
            auto it = std::find(open.rbegin(), open.rend(), tag.name);
            if (it == open.rend()) continue;
            // Number of elements that stay open. For "<b><i>x</b>" the stack is b, i; the match is
            // b at index 0, so keep is 0 and the output gets "</i></b>". A later "</i>" finds no
            // match and is dropped.
            const std::size_t keep = static_cast<std::size_t>(open.rend() - it) - 1;
            while (open.size() > keep) {
                out += QLatin1StringView("</") + open.back() + QLatin1Char('>');
                open.pop_back();
            }
            continue;
        }
        // A tag skipped here is not put on the stack, so its text stays but it adds no element to
        // the output.
        if (tag.selfClosing || open.size() >= static_cast<std::size_t>(maxDepth)) continue;
        if (tag.name == QLatin1StringView("a")) {
            // No link inside a link, and only the addresses a tap may open.
            if (std::find(open.begin(), open.end(), tag.name) != open.end()) continue;
            const QString href = attribute(tag, QLatin1StringView("href"));
            if (!isOpenableLink(href)) continue;
            out += QLatin1StringView("<a href=\"");
            // The address is written in its encoded form and then escaped, so an "&" between query
            // parameters becomes "&amp;" and no quote can end the attribute.
            appendEscaped(out, QUrl(href, QUrl::StrictMode).toString(QUrl::FullyEncoded));
            out += QLatin1StringView("\">");
        } else if (tag.name == QLatin1StringView("font")) {
            // A refused colour still opens a plain font element, so the matching "</font>" closes
            // this one and not a font element further out.
            const QString colour = attribute(tag, QLatin1StringView("color"));
            if (isColour(colour))
                out += QLatin1StringView("<font color=\"") + colour + QLatin1StringView("\">");
            else
                out += QLatin1StringView("<font>");
        } else {
            out += QLatin1Char('<') + tag.name + QLatin1Char('>');
        }
        open.push_back(tag.name);
    }
    while (!open.empty()) {
        out += QLatin1StringView("</") + open.back() + QLatin1Char('>');
        open.pop_back();
    }
    return out;
}
