/*
 * Turns server configuration into a list of video profiles and finds profiles in it by id, by
 * stream name or by default mark. parseProfilesXml replaces the list, while parseConfigXml appends
 * to it, so calling the latter after a successful parse mixes both sources. Lookups scan in list
 * order, and the first match wins when ids or default marks repeat. The built-in fallback is never
 * stored in the list; it is made anew whenever an empty list is asked for a default or for its
 * profiles.
 */
#include "core/VideoProfileManager.h"

#include "util/CheckedNumber.h"
#include "util/XmlTree.h"

namespace {

// Ids for profiles that carry none: one count for the whole run of the application.
QString nextGeneratedId() {
    // Never reset, so ids generated for an earlier document are not handed out again in a later
    // one.
    static unsigned long long counter = 0;
    return QString::number(counter++);
}

bool isWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Leaves the field alone when the child element is missing, so the default from
// VideoProfile::Fields stands.
void readInt(const qv::xml::Element& profile, const char* name, int& field) {
    if (const auto* e = profile.child(QString::fromLatin1(name))) field = qv::num::textToInt(e->text);
}

void readText(const qv::xml::Element& profile, const char* name, QString& field) {
    if (const auto* e = profile.child(QString::fromLatin1(name))) field = e->text;
}

}  // namespace

bool VideoProfileManager::parseProfilesXml(const QByteArray& document) {
    const auto root = qv::xml::parse(document);
    if (!root) return false;
    const QString* fallbackLocale = root->attribute(QStringLiteral("fallbackLocale"));
    // Collected apart from profiles_ and moved in at the end, so the old list stays whole until
    // the new one is complete.
    QList<ProfilePtr> parsed;
    for (const auto& p : root->children) {
        VideoProfile::Fields f;
        if (fallbackLocale) f.fallbackLocale = *fallbackLocale;
        const QString* id = p->attribute(QStringLiteral("id"));
        f.id = id ? *id : nextGeneratedId();
        if (const QString* d = p->attribute(QStringLiteral("default"))) f.defaultProfile = ConfigModule::isTrueText(*d);
        if (const auto* locales = p->child(QStringLiteral("locale"))) {
            for (const auto& l : locales->children)
                if (!f.names.contains(l->name)) f.names.insert(l->name, l->text);
        }
        readInt(*p, "width", f.width);
        readInt(*p, "height", f.height);
        readInt(*p, "keyFrameInterval", f.keyFrameInterval);
        readInt(*p, "modeFps", f.modeFps);
        readInt(*p, "qualityBandwidth", f.qualityBandwidth);
        readInt(*p, "qualityPicture", f.qualityPicture);
        if (const auto* e = p->child(QStringLiteral("enableH264"))) f.enableH264 = ConfigModule::isTrueText(e->text);
        readText(*p, "h264Level", f.h264Level);
        readText(*p, "h264Profile", f.h264Profile);
        parsed.push_back(std::make_shared<VideoProfile>(std::move(f)));
    }
    profiles_ = std::move(parsed);
    return true;
}

void VideoProfileManager::parseConfigXml(const std::optional<ConfigModule>& videoModule) {
    if (!videoModule) return;
    // Attributes shared by all resolutions are read once into a template, which the loop below
    // copies for each entry.
    const ConfigModule& m = *videoModule;
    // A missing attribute keeps the profile's own default; a present one is read as it stands.
    VideoProfile::Fields common;
    auto intAttr = [&](const char* key, int& field) {
        const QString k = QString::fromLatin1(key);
        if (m.hasAttribute(k)) field = qv::num::textToInt(m.attribute(k));
    };
    intAttr("camKeyFrameInterval", common.keyFrameInterval);
    intAttr("camModeFps", common.modeFps);
    intAttr("camQualityBandwidth", common.qualityBandwidth);
    intAttr("camQualityPicture", common.qualityPicture);
    if (m.hasAttribute(QStringLiteral("enableH264"))) common.enableH264 = m.boolAttribute(QStringLiteral("enableH264"));
    if (m.hasAttribute(QStringLiteral("h264Level"))) common.h264Level = m.attribute(QStringLiteral("h264Level"));
    if (m.hasAttribute(QStringLiteral("h264Profile"))) common.h264Profile = m.attribute(QStringLiteral("h264Profile"));
    common.fallbackLocale = QStringLiteral("en_US");
    common.defaultProfile = false;

    const QStringList entries = m.attribute(QStringLiteral("resolutions")).split(QLatin1Char(','));
    for (const QString& entry : entries) {
        VideoProfile::Fields f = common;
        f.id = entry;
        f.names.insert(QStringLiteral("en_US"), entry);
        // "640x480" gives width 640 and height 480, with the whole entry as both id and name. An
        // entry without an "x" gets height 0.
        const QStringList parts = entry.split(QLatin1Char('x'));
        f.width = qv::num::textToInt(parts.value(0));
        f.height = parts.size() > 1 ? qv::num::textToInt(parts.at(1)) : 0;
        profiles_.push_back(std::make_shared<VideoProfile>(std::move(f)));
    }
}

QList<VideoProfileManager::ProfilePtr> VideoProfileManager::profiles() const {
    if (profiles_.isEmpty()) return {fallbackVideoProfile()};
    return profiles_;
}

// Gives null for an unknown id, unlike the other lookups, which end in a default; callers must
// check.
VideoProfileManager::ProfilePtr VideoProfileManager::getVideoProfileById(const QString& id) const {
    for (const auto& p : profiles_)
        if (p->id() == id) return p;
    return nullptr;
}

// Scans by hand for word, "-", word, "-", digit. In "cam-640x480-ann-17" the start at "cam" fails,
// because "ann" does not begin with a digit after the second "-"; the start at "640x480" then
// matches and is returned.
std::optional<QString> VideoProfileManager::profileIdInStreamName(const QString& s) {
    const qsizetype n = s.size();
    // Each start of a word run is a candidate; the first group is the whole run up to the "-",
    // since a word run cannot hold one.
    for (qsizetype start = 0; start < n; ++start) {
        // Skips positions inside a word, so a match never yields only the tail of an id.
        if (!isWordChar(s[start]) || (start > 0 && isWordChar(s[start - 1]))) continue;
        qsizetype i = start;
        while (i < n && isWordChar(s[i])) ++i;
        if (i >= n || s[i] != QLatin1Char('-')) continue;
        const qsizetype idEnd = i;
        qsizetype j = i + 1;
        while (j < n && isWordChar(s[j])) ++j;
        // The middle word must not be empty: "a--1" does not match.
        if (j == i + 1 || j >= n || s[j] != QLatin1Char('-')) continue;
        // One digit is enough; whatever follows it is not examined.
        if (j + 1 < n && isDigit(s[j + 1])) return s.mid(start, idEnd - start);
    }
    return std::nullopt;
}

VideoProfileManager::ProfilePtr VideoProfileManager::getVideoProfileByStreamName(const QString& streamName) const {
    if (const auto id = profileIdInStreamName(streamName)) {
        // A name may carry an id that is not in the list, for instance one from another
        // configuration; it then gets the default like a name without an id.
        if (auto p = getVideoProfileById(*id)) return p;
    }
    return defaultVideoProfile();
}

VideoProfileManager::ProfilePtr VideoProfileManager::defaultVideoProfile() const {
    for (const auto& p : profiles_)
        if (p->defaultProfile()) return p;
    if (!profiles_.isEmpty()) return profiles_.first();
    return fallbackVideoProfile();
}
