// The readers of the configuration and camera profiles documents, which come from the server.
// The first byte picks the reader: even the configuration document (and the video module's
// resolutions it names), odd the profiles document; the rest is the document.
#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "core/VideoProfileManager.h"
#include "model/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const QByteArray document(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    VideoProfileManager profiles;
    if (data[0] % 2 == 0) {
        QString error;
        const auto config = Config::fromXml(document, &error);
        if (!config) return 0;
        (void)config->application().uri.size();
        for (const auto& m : config->modules()) (void)m.name();
        profiles.parseConfigXml(config->getConfigFor(QStringLiteral("VideoconfModule")));
    } else if (!profiles.parseProfilesXml(document)) {
        return 0;
    }
    for (const auto& p : profiles.profiles()) {
        (void)p->nameFor(QStringList{QStringLiteral("pt_BR"), QStringLiteral("en_US")});
        (void)profiles.getVideoProfileById(p->id());
        (void)profiles.getVideoProfileByStreamName(p->id() + QStringLiteral("-user-1700000000000"));
    }
    (void)profiles.defaultVideoProfile();
    return 0;
}
