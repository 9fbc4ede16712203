/*
 * Checks that a store of keys and typed values, kept in the single file zelto.json, gives back
 * what was saved, across restarts and after damage. A test makes a temporary folder, builds a
 * SaveData on it, saves and reads, and often builds a second one on the same folder to act as the
 * next run. Where that happens after a save, the inner braces end the first store before the
 * second one opens the file. The damage tests write the file before any store is built on it.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "core/SaveData.h"

namespace {

// A file that cannot be opened gives empty bytes, just as an empty file does.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper alone: the
    // test is marked as failed, but its next lines still run.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QVariantMap room(const QString& url, const QString& name, const QDateTime& when) {
    QVariantMap r{{"name", name}, {"timestamp", when}};
    // An empty url leaves the key out altogether, so a room without an invitation is a map of two
    // entries, not three.
    if (!url.isEmpty()) r.insert("url", url);
    return r;
}

}  // namespace

TEST(SaveData, FirstRunReadsNothing) {
    QTemporaryDir dir;
    SaveData s(dir.path());
    for (const QString& k : {ISaveData::ROOMS, ISaveData::MIC_GAIN, ISaveData::CAMERA_QUALITY,
                             ISaveData::CAMERA_ROTATION, ISaveData::CAMERA_POSITION})
        EXPECT_FALSE(s.read(k).isValid()) << k.toStdString();
    // Reading alone must not create the store file.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(s.filePath().endsWith("/zelto.json"));
}

TEST(SaveData, EveryKeyAndTypeSurvivesARestart) {
    QTemporaryDir dir;
    // Both times have milliseconds that are not zero, so a format that stops at whole seconds
    // would fail the comparison.
    const QDateTime t1 = QDateTime::fromMSecsSinceEpoch(1766700000123, Qt::UTC);
    const QDateTime t2 = QDateTime::fromMSecsSinceEpoch(1766790000456, Qt::UTC);
    const QVariantList rooms{room("https://m.example/invite/1", "Weekly", t1), room({}, "Ad hoc", t2)};
    // The values sit where types are easily lost. 9007199254740993 is 2 to the power of 53 plus 1,
    // and passed through a double it would come back as 9007199254740992. The 0 and the empty text
    // must come back as values, not as missing keys.
    const std::vector<std::pair<QString, QVariant>> values = {
        {ISaveData::ROOMS, rooms},
        {ISaveData::MIC_GAIN, 55},
        {ISaveData::CAMERA_QUALITY, QString("320x240")},
        {ISaveData::CAMERA_ROTATION, 0},
        {ISaveData::CAMERA_POSITION, QString("front")},
        {"aDouble", 5.25},
        {"aBool", true},
        {"aLong", QVariant(qlonglong(9007199254740993LL))},
        {"texts", QStringList{"a", "é", "日本"}},
        {"nested", QVariantMap{{"list", QVariantList{1, QString("x"), QVariantMap{{"k", false}}}}}},
        {"empty", QString("")},
    };
    {
        SaveData s(dir.path());
        for (const auto& [k, v] : values) {
            s.save(k, v);
            // Asked after each save, since it tells about the latest write and a later success
            // would hide an earlier failure.
            EXPECT_TRUE(s.lastWriteSucceeded());
            EXPECT_EQ(s.read(k), v);
        }
    }
    SaveData again(dir.path());
    for (const auto& [k, v] : values) {
        const QVariant r = again.read(k);
        // QVariant may compare numbers of different types as equal, so an int that returned as a
        // double could pass the next check; the type is therefore compared on its own.
        EXPECT_EQ(r.typeId(), v.typeId()) << k.toStdString();
        EXPECT_EQ(r, v) << k.toStdString();
    }
    // The type check above sees just the outer list, so the type of a date inside it is checked
    // here.
    const QVariantMap first = again.read(ISaveData::ROOMS).toList().at(0).toMap();
    EXPECT_EQ(first.value("timestamp").typeId(), QMetaType::QDateTime);
    EXPECT_EQ(first.value("timestamp").toDateTime().toMSecsSinceEpoch(), 1766700000123);
    EXPECT_TRUE(again.setAsidePath().isEmpty());
    // Only the store itself is left in the folder: the temporary file was renamed over it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"zelto.json"});
    // On Unix, Qt reports the rights of the current user as extra bits beside those of the owner.
    // They are masked out, which leaves read and write for the owner and nothing for group or
    // others.
    EXPECT_EQ(QFile(again.filePath()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(SaveData, NonFiniteNumbersAndClearing) {
    QTemporaryDir dir;
    {
        SaveData s(dir.path());
        // JSON has no notation for NaN or infinity, so these survive a restart only if the store
        // gives them a form of its own.
        s.save("nan", std::nan(""));
        s.save("inf", HUGE_VAL);
        s.save(ISaveData::MIC_GAIN, 10);
        // Saving an invalid QVariant clears the key; the second store below shows that the removal
        // reached the file as well.
        s.save(ISaveData::MIC_GAIN, QVariant());
        EXPECT_FALSE(s.read(ISaveData::MIC_GAIN).isValid());
    }
    SaveData again(dir.path());
    // NaN is unequal even to itself, so comparing values would fail here.
    EXPECT_TRUE(std::isnan(again.read("nan").toDouble()));
    EXPECT_EQ(again.read("inf").toDouble(), HUGE_VAL);
    EXPECT_FALSE(again.read(ISaveData::MIC_GAIN).isValid());
    EXPECT_TRUE(again.setAsidePath().isEmpty());
}

TEST(SaveData, DamagedFilesAreSetAsideAndReadableEntriesKept) {
    // Sound bytes from the store's own encoder, from which the truncated, invalid UTF-8 and wrong
    // type cases are made.
    const QByteArray good =
        SaveData::encode({{ISaveData::CAMERA_QUALITY, QString("640x480")}, {ISaveData::MIC_GAIN, 30}});
    struct Case {
        const char* what;
        QByteArray bytes;
        // Whether cameraQuality is expected to survive the damage to the rest of the file.
        bool keepsOthers;
    };
    QByteArray invalidUtf8 = good;
    // The bytes ff and fe occur in no valid UTF-8 text. The literal is split because a hex escape
    // takes in all hex digits that follow, so the 480 would become part of it.
    invalidUtf8.replace("640x480",
                        "640\xff\xfe"
                        "480");
    QByteArray wrongTypes = good;
    // Relies on the encoder putting one space after the colon; with another layout nothing would
    // be replaced and the bytes would stay sound.
    wrongTypes.replace("\"value\": 30", "\"value\": \"loud\"");
    // Damage to the document as a whole loses each entry, damage inside one entry loses that entry
    // alone. An int of 1.5 counts as damage and is not rounded. The binary noise needs its length
    // of 4 because its first byte is zero, which would otherwise end the text.
    const std::vector<Case> cases = {
        {"empty", "", false},
        {"truncated", good.left(good.size() / 2), false},
        {"wrong root type", "[1,2,3]", false},
        {"plain JSON text", "\"zelto\"", false},
        {"binary noise", QByteArray("\x00\x01\x02\xff", 4), false},
        {"a value of the wrong type", wrongTypes, true},
        {"an untagged value", R"({"cameraQuality":{"type":"string","value":"640x480"},"micGain":30})", true},
        {"a tag of the wrong type",
         R"({"cameraQuality":{"type":"string","value":"640x480"},"micGain":{"type":"int","value":"30"}})", true},
        {"an unknown tag",
         R"({"cameraQuality":{"type":"string","value":"640x480"},"micGain":{"type":"blob","value":1}})", true},
        {"rooms that are no list",
         R"({"cameraQuality":{"type":"string","value":"640x480"},"rooms":{"type":"string","value":"x"}})", true},
        {"a fractional int",
         R"({"cameraQuality":{"type":"string","value":"640x480"},"micGain":{"type":"int","value":1.5}})", true},
        {"invalid UTF-8 in one value", invalidUtf8, false},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so no file left by an earlier one can be mistaken for its
        // result.
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("zelto.json");
        writeAll(path, c.bytes);
        {
            SaveData s(dir.path());
            if (c.keepsOthers) {
                EXPECT_EQ(s.read(ISaveData::CAMERA_QUALITY).toString(), "640x480") << c.what;
            }
            // The row is chosen by the start of its description, so rewording that text changes
            // which checks run.
            if (QByteArray(c.what).startsWith("invalid UTF-8")) {
                // The damaged entry is dropped, the other one kept.
                EXPECT_FALSE(s.read(ISaveData::CAMERA_QUALITY).isValid()) << c.what;
                EXPECT_EQ(s.read(ISaveData::MIC_GAIN), QVariant(30)) << c.what;
            } else {
                EXPECT_FALSE(s.read(ISaveData::MIC_GAIN).isValid()) << c.what;
            }
            ASSERT_FALSE(s.setAsidePath().isEmpty()) << c.what;
            EXPECT_EQ(readAll(s.setAsidePath()), c.bytes) << c.what;
            // Saving writes zelto.json anew; the copy set aside is read again afterwards to show
            // that it was not touched.
            s.save(ISaveData::CAMERA_POSITION, QString("back"));
            EXPECT_TRUE(s.lastWriteSucceeded()) << c.what;
            EXPECT_EQ(readAll(s.setAsidePath()), c.bytes) << c.what;
        }
        // The store is sound again: the next run reads it without setting anything aside.
        SaveData next(dir.path());
        EXPECT_EQ(next.read(ISaveData::CAMERA_POSITION).toString(), "back") << c.what;
        // The test never saved cameraQuality itself, so where it is still valid the rescued entry
        // was written back to zelto.json.
        EXPECT_EQ(next.read(ISaveData::CAMERA_QUALITY).isValid(), c.keepsOthers) << c.what;
        EXPECT_TRUE(next.setAsidePath().isEmpty()) << c.what;
    }
}

TEST(SaveData, DamagedFileIsKeptEvenWithoutASave) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("zelto.json");
    writeAll(path, R"({"cameraQuality":{"type":"string","value":"hd"},"micGain":"x"})");
    QString aside;
    {
        SaveData s(dir.path());
        EXPECT_EQ(s.read(ISaveData::CAMERA_QUALITY).toString(), "hd");
        // Copied out because the store ends with this block, while the file it set aside must
        // outlast it.
        aside = s.setAsidePath();
    }
    EXPECT_TRUE(QFile::exists(aside));
    SaveData next(dir.path());
    // Nothing was saved in the first run, so a store that merely moved the damaged file away would
    // come up empty here.
    EXPECT_EQ(next.read(ISaveData::CAMERA_QUALITY).toString(), "hd");
}

TEST(SaveData, UnwritableFolderLosesNothingInMemory) {
    QTemporaryDir dir;
    // A folder below a plain file can never be made, whatever the user's rights.
    const QString blocker = QDir(dir.path()).filePath("file");
    writeAll(blocker, "x");
    SaveData s(blocker + "/store");
    s.save(ISaveData::MIC_GAIN, 40);
    // The failed write is reported through this flag, while the value stays readable from memory
    // and later saves add to it.
    EXPECT_FALSE(s.lastWriteSucceeded());
    s.save(ISaveData::CAMERA_ROTATION, 90);
    s.save(ISaveData::ROOMS, QVariantList{room("u", "n", QDateTime::currentDateTimeUtc())});
    EXPECT_EQ(s.read(ISaveData::MIC_GAIN), QVariant(40));
    EXPECT_EQ(s.read(ISaveData::CAMERA_ROTATION), QVariant(90));
    EXPECT_EQ(s.read(ISaveData::ROOMS).toList().size(), 1);
}

TEST(SaveData, DeeplyNestedFileDoesNotCrash) {
    QTemporaryDir dir;
    // Builds well-formed JSON: one outer object, then 200 times an object holding an array, which
    // makes 401 levels. The store is expected to treat such depth as damage and set the file
    // aside.
    QByteArray deep = R"({"micGain":)";
    for (int i = 0; i < 200; ++i) deep += R"({"type":"list","value":[)";
    for (int i = 0; i < 200; ++i) deep += "]}";
    deep += "}";
    writeAll(QDir(dir.path()).filePath("zelto.json"), deep);
    SaveData s(dir.path());
    EXPECT_FALSE(s.read(ISaveData::MIC_GAIN).isValid());
    EXPECT_FALSE(s.setAsidePath().isEmpty());
}
