#pragma once
// The camera profiles of one join: from the server's profiles document, or built from the
// video module's resolutions when that document cannot be had.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/VideoProfile.h"
#include "model/Config.h"

class VideoProfileManager {
public:
    using ProfilePtr = std::shared_ptr<VideoProfile>;

    // Replaces the list with one profile per child of the document's root. A document that is
    // not well-formed XML changes nothing and gives false, so the caller can fall back.
    bool parseProfilesXml(const QByteArray& document);

    // Adds one profile per entry of the video module's `resolutions`; none adds nothing, so that
    // the fallback profile applies.
    void parseConfigXml(const std::optional<ConfigModule>& videoModule);

    // The profiles in document order; a single new fallback profile when there are none.
    QList<ProfilePtr> profiles() const;

    ProfilePtr getVideoProfileById(const QString& id) const;
    // The profile named by the id part of a camera stream name ("<id>-<user>-<millis>..."), else
    // the default profile.
    ProfilePtr getVideoProfileByStreamName(const QString& streamName) const;
    // The first profile marked default, else the first one, else a new fallback profile.
    ProfilePtr defaultVideoProfile() const;
    static ProfilePtr fallbackVideoProfile() { return VideoProfile::makeFallback(); }

    // The id part of the first "<word>-<word>-<digits>" run in a stream name (words of ASCII
    // letters, digits and underscores), or none.
    static std::optional<QString> profileIdInStreamName(const QString& streamName);

private:
    QList<ProfilePtr> profiles_;
};
