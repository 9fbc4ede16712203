/*
 * Feeds XML texts to the configuration reader and the video profile manager and checks what they
 * make of them. Profiles come either from a profiles document, one per child of the root, or from
 * the `resolutions` attribute of the video module, one per comma-separated piece. When neither has
 * given any, the manager hands out a built-in fallback. The cases pin down how odd numbers,
 * booleans, locales and malformed or oversized documents are treated. Some state outlives a
 * manager, namely the locale chain and the counter for generated ids, so tests must restore it or
 * compare relative values.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/VideoProfileManager.h"
#include "model/Config.h"

namespace {

// Several values are odd on purpose: booleans in mixed case, "15.9" as a frame rate that must
// become 15, and "yes", which must not count as true.
const char* kConfig = R"(<?xml version="1.0"?>
<config>
  <application uri="rtmp://m.example/quorvia" host="https://m.example/quorvia/api/enter"/>
  <modules>
    <module name="PhoneModule" uri="rtmp://m.example/sip" autoJoin="TRUE" skipCheck="false" forceListenOnly="True"/>
    <module name="VideoconfModule" uri="rtmp://m.example/video" resolutions="320x240,640x480"
            camKeyFrameInterval="12" camModeFps="15.9" camQualityBandwidth="40000" camQualityPicture="80"
            enableH264="yes" h264Level="3.1" h264Profile="high"/>
    <module name="DeskShareModule" uri="rtmp://m.example/deskShare"/>
  </modules>
</config>)";

// The locale chain is static and shared by all profiles. Restoring it in the destructor also works
// when an ASSERT leaves the test early.
struct LocaleChainGuard {
    QStringList saved = VideoProfile::uiLocaleChain();
    ~LocaleChainGuard() { VideoProfile::setUiLocaleChain(saved); }
};

}  // namespace

TEST(Config, ReadsApplicationAndModules) {
    const auto c = Config::fromXml(kConfig);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->application().uri, "rtmp://m.example/quorvia");
    EXPECT_EQ(c->application().host, "https://m.example/quorvia/api/enter");
    // Lookup ignores case, while name() keeps the spelling of the document.
    const auto phone = c->getConfigFor("phonemodule");
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->name(), "PhoneModule");
    EXPECT_EQ(phone->attribute("uri"), "rtmp://m.example/sip");
    EXPECT_TRUE(phone->boolAttribute("autoJoin"));
    EXPECT_FALSE(phone->boolAttribute("skipCheck"));
    EXPECT_TRUE(phone->boolAttribute("forceListenOnly"));
    // An absent attribute reads as false, the same as "false" itself.
    EXPECT_FALSE(phone->boolAttribute("missing"));
    EXPECT_TRUE(c->getConfigFor("DESKSHAREMODULE"));
    EXPECT_FALSE(c->getConfigFor("ScreenshareModule"));
}

TEST(Config, EmptyAndMalformedDocuments) {
    // Well-formed but empty is no error: the result is a Config with empty values and no modules.
    const auto empty = Config::fromXml("<config/>");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->application().uri, "");
    EXPECT_FALSE(empty->getConfigFor("PhoneModule"));
    // Nothing at all, plain text, an unclosed element and two roots: each must give null and also
    // fill the error text.
    for (const char* bad : {"", "not xml", "<config><modules></config>", "<a/><b/>"}) {
        QString error;
        EXPECT_EQ(Config::fromXml(bad, &error), nullptr) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(Config, ExternalEntitiesAreNotResolved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file really exists and can be read, so a parser that did resolve the entity would bring
    // in its content.
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("SECRET");
    secret.close();
    const QByteArray dtd = "<!DOCTYPE p [<!ENTITY x SYSTEM \"file://" + dir.filePath("secret.txt").toUtf8() + "\">]>";
    // In an attribute the unresolved reference makes the document unreadable.
    EXPECT_EQ(Config::fromXml(dtd + "<p><application uri=\"a&x;b\"/></p>"), nullptr);
    // In element text it is dropped.
    VideoProfileManager m;
    ASSERT_TRUE(m.parseProfilesXml(dtd + "<p><q id='i'><h264Level>a&x;b</h264Level></q></p>"));
    // "a", then nothing for the reference, then "b".
    EXPECT_EQ(m.profiles()[0]->h264Level(), "ab");
}

TEST(Config, HostileDocumentsAreRefused) {
    // The tags are balanced, so it is the depth of 5000 and not the syntax that gets this document
    // refused.
    QByteArray deep;
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    for (int i = 0; i < 5000; ++i) deep += "</a>";
    EXPECT_EQ(Config::fromXml(deep), nullptr);

    // Entities that expand to billions of characters.
    QByteArray bomb = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
    char prev = 'a';
    // Each entity is ten of the one before. `a` has 10 characters, `b` 100, and so on up to `k`
    // with 10 to the power of 11, from a very short document.
    for (char c = 'b'; c <= 'k'; ++c) {
        bomb += QByteArray("<!ENTITY ") + c + " \"";
        for (int i = 0; i < 10; ++i) bomb += QByteArray("&") + prev + ";";
        bomb += "\">";
        // Moves on only once the entity is complete, so each one refers to an entity already
        // declared.
        prev = c;
    }
    VideoProfileManager m;
    EXPECT_FALSE(m.parseProfilesXml(bomb + "]><r><q id='x'><h264Level>&k;</h264Level></q></r>"));
}

TEST(VideoProfiles, FromTheProfilesDocument) {
    LocaleChainGuard guard;
    VideoProfileManager m;
    ASSERT_TRUE(m.parseProfilesXml(R"(<profiles fallbackLocale="pt_BR">
      <profile id="low"><locale><en_US>Low</en_US><pt_BR>Baixa</pt_BR></locale>
        <width>160</width><height>120</height><keyFrameInterval>5</keyFrameInterval><modeFps>15</modeFps>
        <qualityBandwidth>0</qualityBandwidth><qualityPicture>80</qualityPicture><enableH264>TRUE</enableH264>
        <h264Level>3.0</h264Level><h264Profile>baseline</h264Profile></profile>
      <anything id="mid" default="true"><locale><pt_BR>Media</pt_BR></locale></anything>
    </profiles>)"));
    const auto ps = m.profiles();
    // The second element is called "anything" and still counts: children of the root become
    // profiles whatever their name.
    ASSERT_EQ(ps.size(), 2);
    EXPECT_EQ(ps[0]->id(), "low");
    EXPECT_EQ(ps[0]->width(), 160);
    EXPECT_EQ(ps[0]->qualityPicture(), 80);
    EXPECT_EQ(ps[0]->h264Level(), "3.0");
    // Missing elements keep their defaults.
    EXPECT_EQ(ps[1]->width(), 320);
    EXPECT_EQ(ps[1]->height(), 240);
    EXPECT_EQ(ps[1]->keyFrameInterval(), 30);
    EXPECT_EQ(ps[1]->modeFps(), 10);
    EXPECT_EQ(ps[1]->qualityPicture(), 90);
    EXPECT_TRUE(ps[1]->enableH264());
    EXPECT_EQ(ps[1]->h264Profile(), "main");
    // The default attribute wins over the order in the document, where "low" comes first.
    EXPECT_EQ(m.defaultVideoProfile(), ps[1]);
    EXPECT_EQ(m.getVideoProfileById("low"), ps[0]);
    EXPECT_EQ(m.getVideoProfileById("nope"), nullptr);

    // Names by the locale chain, then the document's fallback locale.
    VideoProfile::setUiLocaleChain({"en_US", "pt_BR"});
    EXPECT_EQ(ps[0]->name(), "Low");
    // This profile has no en_US name, so "Media" comes from the fallback locale given on the root.
    EXPECT_EQ(ps[1]->name(), "Media");
    VideoProfile::setUiLocaleChain({"pt_BR", "en_US"});
    // The chain is read when the name is asked for, so a change of language reaches profiles that
    // already exist.
    EXPECT_EQ(ps[0]->name(), "Baixa");
}

TEST(VideoProfiles, NameIsEmptyWithoutUiOrFallbackLocale) {
    VideoProfileManager m;
    ASSERT_TRUE(m.parseProfilesXml("<p><q id='a'><locale><pt_BR>Baixa</pt_BR></locale></q></p>"));
    // pt_BR stands second in the chain and has a name, yet the result is empty: later entries of
    // the chain do not serve as a fallback, and this document sets none.
    EXPECT_EQ(m.profiles()[0]->nameFor({"en_US", "pt_BR"}), "");
}

TEST(VideoProfiles, NumbersAndBooleansInTheDocument) {
    struct Case {
        const char* element;
        int width;
        bool h264;
    };
    // Fractions are cut towards zero, so -2.5 gives -2. Anything that is not wholly a number, or
    // does not fit an int, gives 0: "12px" is not read as 12, and 1e12 is not clamped. An element
    // that is present but empty also gives 0, not the default 320.
    const std::vector<Case> cases = {
        {"<width>640</width>", 640, true},
        {"<width>640.9</width>", 640, true},
        {"<width>-2.5</width>", -2, true},
        {"<width> 7 </width>", 7, true},
        {"<width></width>", 0, true},
        {"<width>abc</width>", 0, true},
        {"<width>NaN</width>", 0, true},
        {"<width>inf</width>", 0, true},
        {"<width>1e12</width>", 0, true},
        {"<width>-3000000000</width>", 0, true},
        {"<width>12px</width>", 0, true},
        {"<enableH264>true</enableH264>", 320, true},
        {"<enableH264>yes</enableH264>", 320, false},
        {"<enableH264></enableH264>", 320, false},
    };
    for (const auto& c : cases) {
        VideoProfileManager m;
        ASSERT_TRUE(m.parseProfilesXml(QByteArray("<p><q id='x'>") + c.element + "</q></p>")) << c.element;
        EXPECT_EQ(m.profiles()[0]->width(), c.width) << c.element;
        // Only "true" in any case switches H.264 on. An empty element switches it off, while a
        // missing one leaves the default of true.
        EXPECT_EQ(m.profiles()[0]->enableH264(), c.h264) << c.element;
    }
}

TEST(VideoProfiles, GeneratedIdsContinueAcrossDocuments) {
    VideoProfileManager a;
    ASSERT_TRUE(a.parseProfilesXml("<p><q/><q/></p>"));
    bool ok1 = false, ok2 = false;
    const int first = a.profiles()[0]->id().toInt(&ok1);
    const int second = a.profiles()[1]->id().toInt(&ok2);
    ASSERT_TRUE(ok1 && ok2);
    // Only the step is compared, because other tests in the same process may already have moved
    // the counter on.
    EXPECT_EQ(second, first + 1);
    VideoProfileManager b;
    ASSERT_TRUE(b.parseProfilesXml("<p><q/></p>"));
    // A second manager carries on the numbering, so generated ids do not clash between documents.
    EXPECT_EQ(b.profiles()[0]->id(), QString::number(second + 1));
}

TEST(VideoProfiles, MalformedDocumentChangesNothing) {
    VideoProfileManager m;
    ASSERT_TRUE(m.parseProfilesXml("<p><q id='keep'/></p>"));
    EXPECT_FALSE(m.parseProfilesXml("<p><q id='new'/>"));
    // An error page served in place of the document: the unclosed body makes it malformed, and the
    // old list stays.
    EXPECT_FALSE(m.parseProfilesXml("<html><body>Not found</html>"));
    ASSERT_EQ(m.profiles().size(), 1);
    EXPECT_EQ(m.profiles()[0]->id(), "keep");
    // A well-formed document without children empties the list: the fallback applies.
    EXPECT_TRUE(m.parseProfilesXml("<p/>"));
    EXPECT_EQ(m.profiles()[0]->id(), "160x120");
}

TEST(VideoProfiles, FromTheVideoModuleResolutions) {
    const auto c = Config::fromXml(kConfig);
    ASSERT_TRUE(c);
    VideoProfileManager m;
    // The pieces of `resolutions` give id, name and size; the other attributes of the module go to
    // every profile alike.
    m.parseConfigXml(c->getConfigFor("VideoconfModule"));
    const auto ps = m.profiles();
    ASSERT_EQ(ps.size(), 2);
    EXPECT_EQ(ps[0]->id(), "320x240");
    EXPECT_EQ(ps[0]->nameFor({"en_US"}), "320x240");
    EXPECT_EQ(ps[0]->width(), 320);
    EXPECT_EQ(ps[0]->height(), 240);
    EXPECT_EQ(ps[1]->width(), 640);
    EXPECT_EQ(ps[1]->height(), 480);
    EXPECT_EQ(ps[0]->keyFrameInterval(), 12);
    EXPECT_EQ(ps[0]->modeFps(), 15);
    EXPECT_EQ(ps[0]->qualityBandwidth(), 40000);
    EXPECT_EQ(ps[0]->qualityPicture(), 80);
    EXPECT_FALSE(ps[0]->enableH264());
    EXPECT_EQ(ps[0]->h264Level(), "3.1");
    EXPECT_EQ(ps[0]->h264Profile(), "high");
    // No resolution can be marked as default, so the first one is taken.
    EXPECT_EQ(m.defaultVideoProfile(), ps[0]);
}

TEST(VideoProfiles, ResolutionsEdgeCases) {
    struct Case {
        const char* module;
        std::vector<std::tuple<QString, int, int>> expect;
    };
    // A missing or empty list still gives one profile, with an empty id and size 0x0. The id is
    // the piece as written, so " 640x480" keeps its space though its numbers are read. "1x2x3"
    // uses the first two numbers, and 99999999999 is too large for an int and becomes 0.
    const std::vector<Case> cases = {
        {R"(<module name="VideoconfModule"/>)", {{"", 0, 0}}},
        {R"(<module name="VideoconfModule" resolutions=""/>)", {{"", 0, 0}}},
        {R"(<module name="VideoconfModule" resolutions="320x240, 640x480"/>)",
         {{"320x240", 320, 240}, {" 640x480", 640, 480}}},
        {R"(<module name="VideoconfModule" resolutions="abc,1x2x3,99999999999x5,NaNxInf"/>)",
         {{"abc", 0, 0}, {"1x2x3", 1, 2}, {"99999999999x5", 0, 5}, {"NaNxInf", 0, 0}}},
    };
    for (const auto& c : cases) {
        const auto cfg = Config::fromXml(QByteArray("<c><modules>") + c.module + "</modules></c>");
        ASSERT_TRUE(cfg);
        VideoProfileManager m;
        m.parseConfigXml(cfg->getConfigFor("VideoconfModule"));
        const auto ps = m.profiles();
        // Must stop on a mismatch, since the loop below indexes `ps` by the expected count.
        ASSERT_EQ(ps.size(), static_cast<qsizetype>(c.expect.size())) << c.module;
        for (size_t i = 0; i < c.expect.size(); ++i) {
            EXPECT_EQ(ps[i]->id(), std::get<0>(c.expect[i])) << c.module;
            EXPECT_EQ(ps[i]->width(), std::get<1>(c.expect[i])) << c.module;
            EXPECT_EQ(ps[i]->height(), std::get<2>(c.expect[i])) << c.module;
        }
        // Attributes the module lacks keep the profile defaults.
        EXPECT_EQ(ps[0]->modeFps(), 10) << c.module;
        EXPECT_TRUE(ps[0]->enableH264()) << c.module;
    }
}

TEST(VideoProfiles, MissingModuleLeavesTheFallback) {
    VideoProfileManager m;
    m.parseConfigXml(std::nullopt);
    const auto a = m.defaultVideoProfile();
    const auto b = m.defaultVideoProfile();
    // The fallback is built anew on each call, so it must be compared by its values and not by
    // pointer.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->id(), "160x120");
    EXPECT_TRUE(a->defaultProfile());
    EXPECT_EQ(a->nameFor({"en_US"}), "Fallback profile");
    EXPECT_EQ(a->width(), 160);
    EXPECT_EQ(a->height(), 120);
    EXPECT_EQ(a->keyFrameInterval(), 5);
    EXPECT_EQ(a->modeFps(), 15);
    EXPECT_EQ(a->qualityBandwidth(), 0);
    EXPECT_EQ(a->qualityPicture(), 90);
    EXPECT_EQ(a->h264Profile(), "baseline");
    EXPECT_EQ(m.profiles().size(), 1);
    // The same holds for profiles(): two calls in one expression give two different objects.
    EXPECT_NE(m.profiles()[0], m.profiles()[0]);
}

TEST(VideoProfiles, ByStreamName) {
    VideoProfileManager m;
    ASSERT_TRUE(
        m.parseProfilesXml("<p><q id='160x120'/><q id='320x240'/><q id='hd-1'/><q id='d' default='true'/></p>"));
    // A match is an id, "-", a user part, "-" and digits, and it may start after a prefix or end
    // before a suffix. If nothing matches or the id is unknown, the default "d" is returned,
    // unlike getVideoProfileById, which gives null.
    const std::vector<std::pair<QString, QString>> cases = {
        {"320x240-w_abc12-1700000000000", "320x240"},
        {"320x240-w_abc12-1700000000000-recorded", "320x240"},
        {"rotate_right/320x240-w_1-17", "320x240"},
        {"x/y.160x120-u-9", "160x120"},
        {"a-b-c-1", "d"},           // first match is b-c-1: no profile "b"
        {"320x240-user-abc", "d"},  // no digits
        {"320x240--1", "d"},
        {"", "d"},
        {"hd-1-user-5", "d"},  // an id with "-" is never found
        {"sip_caller", "d"},
        {"320x240-ü-1", "d"},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(m.getVideoProfileByStreamName(name)->id(), id) << name.toStdString();
    // This step looks at the form of the name only: "b" is returned although no such profile
    // exists, and nullopt means that nothing matched.
    EXPECT_EQ(VideoProfileManager::profileIdInStreamName("a-b-c-1"), QString("b"));
    EXPECT_EQ(VideoProfileManager::profileIdInStreamName("nothing"), std::nullopt);
}
