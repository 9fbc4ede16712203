/*
 * Builds a Config from the server's XML document and looks up modules by name. Of the root's
 * children only `application` and `modules` are read; an absent one leaves its part empty.
 */
#include "model/Config.h"

#include "util/XmlTree.h"

std::shared_ptr<Config> Config::fromXml(const QByteArray& document, QString* error) {
    const auto root = qv::xml::parse(document, error);
    if (!root) return nullptr;
    auto config = std::make_shared<Config>();
    if (const auto* app = root->child(QStringLiteral("application"))) {
        if (const QString* v = app->attribute(QStringLiteral("uri"))) config->application_.uri = *v;
        if (const QString* v = app->attribute(QStringLiteral("host"))) config->application_.host = *v;
    }
    for (const auto& section : root->children) {
        // Several `modules` sections add to the same list, in document order.
        if (section->name != QLatin1String("modules")) continue;
        for (const auto& m : section->children)
            if (m->name == QLatin1String("module")) config->modules_.emplace_back(m->attributes);
    }
    return config;
}

std::optional<ConfigModule> Config::getConfigFor(const QString& moduleName) const {
    // The first match wins. The hasAttribute() test keeps an empty moduleName from matching a
    // nameless module.
    for (const auto& m : modules_)
        if (m.hasAttribute(QStringLiteral("name")) && m.name().compare(moduleName, Qt::CaseInsensitive) == 0) return m;
    return std::nullopt;
}
