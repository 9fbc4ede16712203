/*
 * Builds the fixed 160x120 profile and picks a profile's display name by locale. The locale chain
 * is one value shared by all profiles, so changing it changes what name() gives for existing ones.
 */
#include "core/VideoProfile.h"

namespace {
// A function-local static is built on first use, so the chain is ready even for callers running
// during static initialisation.
QStringList& chainStore() {
    static QStringList chain{QStringLiteral("en_US")};
    return chain;
}
}  // namespace

std::shared_ptr<VideoProfile> VideoProfile::makeFallback() {
    Fields f;
    f.id = QStringLiteral("160x120");
    f.defaultProfile = true;
    f.names.insert(QStringLiteral("en_US"), QStringLiteral("Fallback profile"));
    f.fallbackLocale = QStringLiteral("en_US");
    f.width = 160;
    f.height = 120;
    f.keyFrameInterval = 5;
    f.modeFps = 15;
    f.qualityBandwidth = 0;
    f.qualityPicture = 90;
    f.enableH264 = true;
    f.h264Level = QStringLiteral("2.1");
    f.h264Profile = QStringLiteral("baseline");
    return std::make_shared<VideoProfile>(std::move(f));
}

QString VideoProfile::nameFor(const QStringList& localeChain) const {
    // Only the first locale is tried; later entries of the chain are ignored.
    if (!localeChain.isEmpty()) {
        const auto it = f_.names.constFind(localeChain.first());
        if (it != f_.names.constEnd()) return *it;
    }
    const auto fb = f_.names.constFind(f_.fallbackLocale);
    return fb != f_.names.constEnd() ? *fb : QString();
}

void VideoProfile::setUiLocaleChain(const QStringList& chain) { chainStore() = chain; }

QStringList VideoProfile::uiLocaleChain() { return chainStore(); }
