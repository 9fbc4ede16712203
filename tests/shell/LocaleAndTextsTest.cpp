/*
 * Checks how the app chooses a locale and finds its texts. The first test fixes the order in which
 * the supported locales are tried for a list of device preferences; the bundle tests then load
 * texts, look keys up along such an order and parse properties text. The last test scans the
 * project's own sources for text keys, so a key used in code but lacking in a locale fails here.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "core/resources/ResourceManager.h"
#include "support/TestPaths.h"

namespace {
QString bundleDir() { return sourceDir() + "/src/assets/i18n"; }
QStringList chain(const QStringList& prefs) {
    return ResourceManager::orderLocales(ResourceManager::kSupportedLocales, prefs, ResourceManager::kFallbackLocale);
}
}  // namespace

TEST(LocaleChain, OrderedByTheDevicesPreferences) {
    const struct {
        QStringList prefs;
        QStringList chain;
    } cases[] = {
        {{}, {"en_US", "pt_BR"}},
        {{"en-US"}, {"en_US", "pt_BR"}},
        {{"pt-BR"}, {"pt_BR", "en_US"}},
        {{"pt-BR", "en-US"}, {"pt_BR", "en_US"}},
        {{"en-GB", "pt-BR"}, {"en_US", "pt_BR"}},
        {{"de-DE", "fr"}, {"en_US", "pt_BR"}},  // nothing matches: the fallback first
        {{"de-DE", "pt"}, {"pt_BR", "en_US"}},  // a later preference still counts
        {{"pt-PT"}, {"pt_BR", "en_US"}},        // matched by language
        {{"", "  ", "pt-BR"}, {"pt_BR", "en_US"}},
        {{"xx-YY"}, {"en_US", "pt_BR"}},
    };
    // For {"en-GB", "pt-BR"}, en-GB is no supported locale but shares its language with en_US, so
    // en_US comes first and pt_BR, though an exact match, second. The joined preferences name the
    // failing row.
    for (const auto& c : cases) EXPECT_EQ(chain(c.prefs), c.chain) << c.prefs.join(",").toStdString();
}

TEST(ResourceBundle, LooksKeysUpAlongTheChain) {
    ResourceManager rm;
    ASSERT_TRUE(rm.loadBundle(bundleDir()));
    rm.setLocaleChain({"pt_BR", "en_US"});
    EXPECT_EQ(rm.getString("resources", "shell.back"), "Voltar");
    rm.setLocaleChain({"en_US", "pt_BR"});
    EXPECT_EQ(rm.getString("resources", "shell.back"), "Back");
    // An unknown key and an unknown bundle both read as the empty string.
    EXPECT_EQ(rm.getString("resources", "no.such.key"), "");
    EXPECT_EQ(rm.getString("other", "shell.back"), "");
}

TEST(ResourceBundle, PropertiesFormat) {
    const auto p = ResourceManager::parseProperties(
        "# comment\n! also a comment\n a.b = one two \nmulti=line\\nbreak\nbad line\n=novalue\n"
        "eq = x=y\nutf = c\xc3\xa2mera\nslash = a\\\\b\n");
    EXPECT_EQ(p.value("a.b"), "one two");
    EXPECT_EQ(p.value("multi"), "line\nbreak");
    EXPECT_EQ(p.value("eq"), "x=y");
    EXPECT_EQ(p.value("utf"), QString::fromUtf8("c\xc3\xa2mera"));
    EXPECT_EQ(p.value("slash"), "a\\b");
    // Nine lines give five entries: the two comments, the line without an equals sign and the one
    // with no key before it are dropped.
    EXPECT_EQ(p.size(), 5);
}

TEST(ResourceBundle, MissingFolderIsReported) {
    ResourceManager rm;
    EXPECT_FALSE(rm.loadBundle(sourceDir() + "/no-such-folder"));
    EXPECT_EQ(rm.getString("resources", "shell.title"), "");
}

// Every key that the code or a layout reads is in both locales, and both locales hold the same
// keys.
TEST(ResourceBundle, EveryKeyTheCodeUsesExistsInBothLocales) {
    ResourceManager rm;
    ASSERT_TRUE(rm.loadBundle(bundleDir()));
    const QStringList en = rm.keys("resources", "en_US");
    const QStringList pt = rm.keys("resources", "pt_BR");
    ASSERT_FALSE(en.isEmpty());
    EXPECT_EQ(QSet<QString>(en.begin(), en.end()), QSet<QString>(pt.begin(), pt.end()));

    // The first pattern needs a first argument free of commas and parentheses and a literal key
    // after it, so a key built at run time is not collected.
    const QRegularExpression uses[] = {
        QRegularExpression(R"re(getString\([^,()]*,\s*(?:QStringLiteral\()?"([^"]+)")re"),
        QRegularExpression(R"re(Texts\.text\(\s*"([^"]+)")re"),
    };
    QSet<QString> used;
    QDirIterator it(sourceDir() + "/src", {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (const auto& re : uses)
            for (auto m = re.globalMatch(text); m.hasNext();) used.insert(m.next().captured(1));
    }
    // Without these two checks, patterns that match nothing would leave the set empty and the loop
    // below would pass untested.
    EXPECT_TRUE(used.contains("shell.title"));  // the scan finds what the root reads
    EXPECT_TRUE(used.contains("loading.message"));
    for (const QString& key : used) {
        EXPECT_TRUE(en.contains(key)) << "en_US lacks " << key.toStdString();
        EXPECT_TRUE(pt.contains(key)) << "pt_BR lacks " << key.toStdString();
    }
}
