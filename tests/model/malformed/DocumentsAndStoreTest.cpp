// Mutated server documents and store files: nothing crashes, and a failed read leaves the
// model as it was.
#include <gtest/gtest.h>

#include <random>

#include "core/SaveData.h"
#include "core/VideoProfileManager.h"
#include "model/Config.h"

namespace {

// Applies one to four random edits to a copy: overwrite a byte, remove up to eight, repeat up to
// sixteen from elsewhere in the text, or cut off the tail.
QByteArray mutate(const QByteArray& in, std::mt19937& rng) {
    QByteArray out = in;
    const int edits = 1 + static_cast<int>(rng() % 4);
    // A cut at position 0 or a removal can empty the text, and taking a remainder by a size of
    // zero is undefined, so the loop stops there.
    for (int i = 0; i < edits && !out.isEmpty(); ++i) {
        const auto pos = static_cast<qsizetype>(rng() % out.size());
        switch (rng() % 4) {
        case 0: out[pos] = static_cast<char>(rng()); break;
        case 1: out.remove(pos, 1 + static_cast<qsizetype>(rng() % 8)); break;
        case 2: out.insert(pos, out.mid(static_cast<qsizetype>(rng() % out.size()), 16)); break;
        default: out.truncate(pos); break;
        }
    }
    return out;
}

const QByteArray kConfig = R"(<config><application uri="rtmp://h/a" host="https://h/e"/><modules>)"
                           R"(<module name="VideoconfModule" resolutions="320x240,640x480" camModeFps="15"/>)"
                           R"(<module name="PhoneModule" autoJoin="true"/></modules></config>)";
// The second profile has nothing but a width, written as 1e3, and still counts, hence the size of
// two expected below.
const QByteArray kProfiles =
    R"(<profiles fallbackLocale="en_US"><profile id="a" default="true"><locale><en_US>A</en_US></locale>)"
    R"(<width>320</width><height>240</height></profile><profile><width>1e3</width></profile></profiles>)";

}  // namespace

TEST(MalformedInput, MutatedDocumentsNeverBreakTheModel) {
    // The fixed seed makes a failing round repeatable. All mutations draw from this one generator,
    // so an added draw changes every later input.
    std::mt19937 rng(20261226);
    for (int i = 0; i < 3000; ++i) {
        const auto config = Config::fromXml(mutate(kConfig, rng));
        VideoProfileManager m;
        ASSERT_TRUE(m.parseProfilesXml(kProfiles));
        const QByteArray doc = mutate(kProfiles, rng);
        // A mutated document may still parse and then replaces the profiles, so the old two are
        // required only after a refusal.
        if (!m.parseProfilesXml(doc)) {
            ASSERT_EQ(m.profiles().size(), 2) << doc.toStdString();
            EXPECT_EQ(m.profiles()[0]->id(), "a");
        }
        if (config) m.parseConfigXml(config->getConfigFor("VideoconfModule"));
        ASSERT_FALSE(m.profiles().isEmpty());
        ASSERT_TRUE(m.defaultVideoProfile());
        // Even a stream name that the edits have garbled must yield some profile, not null.
        ASSERT_TRUE(m.getVideoProfileByStreamName(QString::fromUtf8(mutate("rotate_left/a-w_1-17-recorded", rng))));
    }
}

TEST(MalformedInput, MutatedStoreFilesDecodeToWhatTheyHold) {
    std::mt19937 rng(7);
    const QByteArray good =
        SaveData::encode({{ISaveData::ROOMS, QVariantList{QVariantMap{{"name", "n"}, {"url", "u"}}}},
                          {ISaveData::MIC_GAIN, 12},
                          {ISaveData::CAMERA_QUALITY, QString("q")}});
    for (int i = 0; i < 3000; ++i) {
        // The flag is not checked in this loop, because an edit can write back the byte that was
        // already there.
        bool damaged = false;
        const QVariantMap v = SaveData::decode(mutate(good, rng), &damaged);
        // Whatever survives has the type its readers expect.
        if (v.contains(ISaveData::ROOMS)) EXPECT_EQ(v.value(ISaveData::ROOMS).typeId(), QMetaType::QVariantList);
        if (v.contains(ISaveData::CAMERA_QUALITY))
            EXPECT_EQ(v.value(ISaveData::CAMERA_QUALITY).typeId(), QMetaType::QString);
        if (v.contains(ISaveData::MIC_GAIN)) {
            const int t = v.value(ISaveData::MIC_GAIN).typeId();
            EXPECT_TRUE(t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double);
        }
    }
    // Starts as true so that the last check proves decode() cleared it.
    bool damaged = true;
    EXPECT_EQ(SaveData::decode(good, &damaged).size(), 3);
    EXPECT_FALSE(damaged);
}
