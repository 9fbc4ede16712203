/*
 * Formats message times as local hours and minutes, each padded to two digits, so 9:05 gives
 * "09:05".
 */
#include "util/ChatUtil.h"

#include <cmath>

namespace {
QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The widest range of times a sender's clock can give (±100 million days around 1970).
constexpr double MAX_MSECS = 8.64e15;
}  // namespace

QString ChatUtil::getHours(const QDateTime& date) { return twoDigits(date.toLocalTime().time().hour()); }

QString ChatUtil::getMinutes(const QDateTime& date) { return twoDigits(date.toLocalTime().time().minute()); }

QString ChatUtil::timeText(double msecs) {
    // Must come before the cast: converting NaN or a value beyond the range of qint64 to an
    // integer is undefined behaviour.
    if (!std::isfinite(msecs) || std::fabs(msecs) > MAX_MSECS) return QString();
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msecs));
    if (!date.isValid()) return QString();
    return getHours(date) + u':' + getMinutes(date);
}
