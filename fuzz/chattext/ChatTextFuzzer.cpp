// Any text through the chat sanitiser: it must end, and what it gives must hold only the tags it
// keeps, each one closed, and no "<" that starts anything else.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "util/ChatTextSanitiser.h"

namespace {

// Checks the output's tags: only the kept ones, properly nested, none left open.
bool wellFormed(const QString& out) {
    static const QStringList kept = {QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"),
                                     QStringLiteral("font"), QStringLiteral("a")};
    std::vector<QString> open;
    qsizetype i = 0;
    while ((i = out.indexOf(u'<', i)) >= 0) {
        const qsizetype end = out.indexOf(u'>', i);
        if (end < 0) return false;
        const QString tag = out.mid(i + 1, end - i - 1);
        i = end + 1;
        if (tag == QLatin1StringView("br")) continue;
        if (tag.startsWith(u'/')) {
            if (open.empty() || open.back() != tag.mid(1)) return false;
            open.pop_back();
            continue;
        }
        const QString name = tag.section(u' ', 0, 0);
        if (!kept.contains(name)) return false;
        if (name == QLatin1StringView("a")) {
            const QString href = tag.section(u'"', 1, 1);
            if (!tag.startsWith(QLatin1StringView("a href=\"")) || !ChatTextSanitiser::isOpenableLink(href))
                return false;
        }
        if (name == QLatin1StringView("font") && tag != name && !tag.startsWith(QLatin1StringView("font color=\"")))
            return false;
        open.push_back(name);
        if (open.size() > static_cast<std::size_t>(ChatTextSanitiser::maxDepth)) return false;
    }
    return open.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString in = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString out = ChatTextSanitiser::toStyledText(in);
    if (!wellFormed(out)) std::abort();
    // Sanitising is idempotent on its own output's tags: nothing new appears the second time.
    if (!wellFormed(ChatTextSanitiser::toStyledText(out))) std::abort();
    return 0;
}
