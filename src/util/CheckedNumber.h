#pragma once
// Numbers read from server text and stored values. A value that is not a finite number, or that
// does not fit the target type, never reaches an integer cast: the caller's fallback is used.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cmath>
#include <limits>
#include <optional>

namespace qv::num {

// A finite number from text, surrounding white space allowed; none for anything else
// ("", "abc", "12px", "nan", "inf", overflow).
inline std::optional<double> parseFinite(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

// The number with its fraction cut off, when that fits an int.
inline std::optional<int> truncToInt(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    const double t = std::trunc(d);
    if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
        t > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(t);
}

inline std::optional<long long> truncToLongLong(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    const double t = std::trunc(d);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return std::nullopt;
    return static_cast<long long>(t);
}

// Text taken as a number with the fraction cut off; `fallback` when it is no number or out of
// range.
inline int textToInt(QStringView text, int fallback = 0) {
    const auto d = parseFinite(text);
    if (!d) return fallback;
    return truncToInt(*d).value_or(fallback);
}

// The decimal text of a number as a script runtime prints it: integers without a fraction,
// other values in their shortest exact form.
inline QString numberText(double d) {
    if (std::isnan(d)) return QStringLiteral("NaN");
    if (std::isinf(d)) return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (d == std::trunc(d) && std::fabs(d) < 1e21) {
        if (const auto ll = truncToLongLong(d)) return QString::number(*ll);
    }
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

}  // namespace qv::num
