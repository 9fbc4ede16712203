#pragma once

#include <QHash>
#include <QMap>

#include "core/resources/IResourceManager.h"

class ResourceManager : public IResourceManager {
public:
    static inline const QString kBundle = QStringLiteral("resources");
    static inline const QStringList kSupportedLocales = {QStringLiteral("en_US"), QStringLiteral("pt_BR")};
    static inline const QString kFallbackLocale = QStringLiteral("en_US");
    // Where the application carries its bundles.
    static inline const QString kBundleFolder = QStringLiteral(":/qt/qml/Quorvia/assets/i18n");

    QString getString(const QString& bundle, const QString& key) const override;
    QStringList localeChain() const override { return chain_; }
    void setLocaleChain(const QStringList& chain) { chain_ = chain; }

    // Reads <folder>/<bundle>_<locale>.properties for every supported locale. Returns false when
    // one of them cannot be read.
    bool loadBundle(const QString& folder, const QString& bundle = kBundle);
    // The keys of one locale's bundle (empty when it is not loaded).
    QStringList keys(const QString& bundle, const QString& locale) const;

    // "key = value" lines, UTF-8; "#" and "!" start comments; "\n", "\t" and "\\" are escapes.
    static QHash<QString, QString> parseProperties(const QByteArray& text);

    // The supported locales that the preferred languages name (by language, in the order of the
    // preferences), then the others; the fallback first when no preference matches.
    static QStringList orderLocales(const QStringList& supported, const QStringList& preferredLanguages,
                                    const QString& fallback);

private:
    QStringList chain_{kFallbackLocale};
    // bundle -> locale -> key -> text
    QMap<QString, QMap<QString, QHash<QString, QString>>> bundles_;
};
