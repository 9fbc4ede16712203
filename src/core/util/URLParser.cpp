/*
 * Splits an address with one regular expression into text fields, which the setters can change
 * before toString joins them again. A missing port is filled with the protocol's default where one
 * is known, so the rebuilt text can show a port that the original lacked. Nothing is
 * percent-decoded or encoded on the way.
 */
#include "core/util/URLParser.h"

#include <QRegularExpression>

namespace {
// The match may start anywhere and stop early: each optional part is taken only where it fits.
const QRegularExpression& pattern() {
    // After the protocol, h:81/a/b?c=d gives host h, port 81, path a/b and query c=d; the path
    // loses its leading slash, which toString puts back.
    static const QRegularExpression re(
        QStringLiteral(R"(([A-Za-z]+)://([^:/]*)(?::([0-9]+))?(?:/([^?]*))?(?:\?(.*))?)"));
    return re;
}
}  // namespace

std::optional<URLParser> URLParser::fromText(const QString& text) {
    URLParser p;
    if (!p.parse(text)) return std::nullopt;
    return p;
}

QString URLParser::getDefaultPortByProtocol(const QString& protocol) {
    if (protocol == QLatin1String("http")) return QStringLiteral("80");
    if (protocol == QLatin1String("https")) return QStringLiteral("443");
    if (protocol == QLatin1String("rtmp")) return QStringLiteral("1935");
    return {};
}

bool URLParser::parse(const QString& text) {
    const auto m = pattern().match(text);
    if (!m.hasMatch()) return false;
    protocol_ = m.captured(1);
    // Empty rather than null texts: a parsed part that is absent reads as "".
    host_ = m.captured(2);
    if (host_.isNull()) host_ = QLatin1String("");
    port_ = m.hasCaptured(3) ? m.captured(3) : getDefaultPortByProtocol(protocol_);
    path_ = m.hasCaptured(4) ? m.captured(4) : QString(QLatin1String(""));
    parameters_ = m.hasCaptured(5) ? m.captured(5) : QString(QLatin1String(""));
    return true;
}

void URLParser::setProtocol(const QString& protocol) {
    protocol_ = protocol;
    port_ = getDefaultPortByProtocol(protocol);
}

std::optional<QString> URLParser::getParameter(const QString& name) const {
    if (parameters_.isEmpty()) return std::nullopt;
    const QString key = name + QLatin1Char('=');
    for (const QString& piece : parameters_.split(QLatin1Char('&'))) {
        if (!piece.contains(key)) continue;
        const qsizetype first = piece.indexOf(QLatin1Char('='));
        const qsizetype second = piece.indexOf(QLatin1Char('='), first + 1);
        // In a=b=c the equals signs are at 1 and 3, so one character is taken from position 2: b.
        return second < 0 ? piece.mid(first + 1) : piece.mid(first + 1, second - first - 1);
    }
    return std::nullopt;
}

QString URLParser::toString() const {
    QString out = protocol_ + QLatin1String("://") + host_;
    if (!port_.isEmpty()) out += QLatin1Char(':') + port_;
    // A query needs the slash even when the path is empty: the pattern's host part stops only at a
    // colon or slash, so parsing the text again would take the query into the host.
    if (!path_.isEmpty() || !parameters_.isEmpty()) out += QLatin1Char('/');
    out += path_;
    if (!parameters_.isEmpty()) out += QLatin1Char('?') + parameters_;
    return out;
}
