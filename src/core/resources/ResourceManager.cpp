/*
 * Reads property files into a map from bundle to locale to key, and finds texts by walking the
 * locale chain. loadBundle() has to fill a bundle before getString() can find anything in it.
 * orderLocales() builds a chain that begins with the user's languages and ends with the remaining
 * supported locales.
 */
#include "core/resources/ResourceManager.h"

#include <QFile>
#include <QLocale>

QString ResourceManager::getString(const QString& bundle, const QString& key) const {
    const auto b = bundles_.constFind(bundle);
    if (b == bundles_.constEnd()) return {};
    for (const QString& locale : chain_) {
        const auto l = b->constFind(locale);
        // A locale whose file was not loaded is passed over, and the next one in the chain is
        // tried.
        if (l == b->constEnd()) continue;
        const auto t = l->constFind(key);
        if (t != l->constEnd()) return *t;
    }
    return {};
}

// A file that cannot be opened does not stop the others from loading; the result only tells
// whether all of them were there. Bundle "resources" and locale "en_US" give
// "resources_en_US.properties".
bool ResourceManager::loadBundle(const QString& folder, const QString& bundle) {
    bool all = true;
    for (const QString& locale : kSupportedLocales) {
        QFile f(folder + '/' + bundle + '_' + locale + QStringLiteral(".properties"));
        if (!f.open(QIODevice::ReadOnly)) {
            all = false;
            continue;
        }
        bundles_[bundle][locale] = parseProperties(f.readAll());
    }
    return all;
}

QStringList ResourceManager::keys(const QString& bundle, const QString& locale) const {
    return bundles_.value(bundle).value(locale).keys();
}

QHash<QString, QString> ResourceManager::parseProperties(const QByteArray& text) {
    QHash<QString, QString> out;
    for (const QString& raw : QString::fromUtf8(text).split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith('!')) continue;
        const int eq = line.indexOf('=');
        // Skips lines without a key. Only the first equals sign divides, so "a=b=c" gives the key
        // "a" and the value "b=c".
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        QString unescaped;
        unescaped.reserve(value.size());
        for (int i = 0; i < value.size(); ++i) {
            // A backslash at the very end has nothing to escape and is kept. Elsewhere it is
            // dropped, and the next character stands for itself unless it is n or t.
            if (value[i] != '\\' || i + 1 == value.size()) {
                unescaped += value[i];
                continue;
            }
            const QChar e = value[++i];
            unescaped += e == 'n' ? QChar('\n') : e == 't' ? QChar('\t') : e;
        }
        // When a key occurs twice, the later line wins.
        out.insert(key, unescaped);
    }
    return out;
}

// Matches by language alone: with en_US, de_DE and fr_FR supported, the preference "de_AT" gives
// de_DE, en_US, fr_FR. The fallback is put first only when no preference matches.
QStringList ResourceManager::orderLocales(const QStringList& supported, const QStringList& preferredLanguages,
                                          const QString& fallback) {
    QStringList chain;
    for (const QString& pref : preferredLanguages) {
        if (pref.trimmed().isEmpty()) continue;
        const QString lang = QLocale(pref).name().section('_', 0, 0);
        for (const QString& s : supported)
            if (!chain.contains(s) && s.section('_', 0, 0) == lang) chain << s;
    }
    if (chain.isEmpty()) chain << fallback;
    for (const QString& s : supported)
        if (!chain.contains(s)) chain << s;
    return chain;
}
