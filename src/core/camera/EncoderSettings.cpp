/*
 * Turns a capture mode, a quality and a profile into one set of encoder settings. Sizes and rates
 * are forced into a usable range first, then rate control follows from which of bandwidth and
 * picture quality is set.
 */
#include "core/camera/EncoderSettings.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/VideoProfile.h"

EncoderSettings EncoderSettings::from(Camera::Mode mode, Camera::Quality quality, const VideoProfile& profile) {
    EncoderSettings s;
    s.codec = profile.enableH264() ? Codec::H264 : Codec::Sorenson;
    // Clearing the lowest bit rounds down to even: 161 becomes 160.
    s.width = std::max(2, mode.width & ~1);
    s.height = std::max(2, mode.height & ~1);
    s.fps = std::max(1, mode.fps);
    s.keyFrameInterval = std::clamp(profile.keyFrameInterval(), 1, 600);
    const QString p = profile.h264Profile().trimmed().toLower();
    if (p == QLatin1String("baseline") || p == QLatin1String("main") || p == QLatin1String("high")) s.h264Profile = p;
    s.h264Level = levelIdc(profile.h264Level());

    // Widened to 64 bits before multiplying, so a large bandwidth cannot overflow; the limit keeps
    // the casts to int below in range.
    const qint64 cap = std::min<qint64>(qint64(quality.bandwidth) * 8, 100'000'000);
    const int q = quality.picture;
    if (q > 0) {
        s.crf = 51.0 - 33.0 * (q - 1) / 99.0;
        s.qscale = int(std::lround(31.0 - 29.0 * (q - 1) / 99.0));
    }
    if (cap > 0) {
        s.maxRate = int(cap);
        s.bufferSize = int(cap);
        if (q == 0 || s.codec == Codec::Sorenson) s.bitrate = int(cap);
        // With a bandwidth alone, the best quantiser is the floor, leaving the bitrate to govern.
        if (q == 0) s.qscale = 2;
    }
    return s;
}

int EncoderSettings::levelIdc(const QString& level) {
    const QString l = level.trimmed().toLower();
    if (l == QLatin1String("1b")) return 9;
    static const QRegularExpression re(QStringLiteral("^([1-6])(?:\\.([0-3]))?$"));
    const auto m = re.match(l);
    if (!m.hasMatch()) return 0;
    return m.captured(1).toInt() * 10 + (m.captured(2).isEmpty() ? 0 : m.captured(2).toInt());
}
