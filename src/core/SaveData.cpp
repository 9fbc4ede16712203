/*
 * Keeps a map of values in memory and mirrors it to one JSON file. The first read or save loads
 * the file through ensureOpen, which passes the bytes to decode; later reads are answered from the
 * map alone, and each save changes the map and then rewrites the whole file through writeThrough.
 * Writing and loading meet in encodeValue and decodeValue, which must agree on every type tag. A
 * file found damaged raises needsSetAside_, and while that flag stands writeThrough writes nothing
 * until setAside has moved the file away.
 */
#include "core/SaveData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cmath>
#include <optional>

#include "qv/log/Log.h"
#include "util/CheckedNumber.h"

namespace {

// The outermost value is at depth 0, so a scalar inside 32 nested lists or maps still passes and
// one inside 33 is refused. The same limit holds in both directions, so what is written can be
// read again.
constexpr int kMaxDepth = 32;

// These two member names are part of the file format: decodeValue refuses an entry without them,
// so renaming one makes existing stores unreadable.
const QString kType = QStringLiteral("type");
const QString kValue = QStringLiteral("value");

// Wraps a value with its type tag, calling itself for lists and maps. Gives none for a type
// without a tag, an invalid date or nesting that is too deep.
std::optional<QJsonValue> encodeValue(const QVariant& v, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    auto tagged = [](const char* type, const QJsonValue& value) {
        // The int 5, for example, becomes {"type": "int", "value": 5}.
        return QJsonValue(QJsonObject{{kType, QString::fromLatin1(type)}, {kValue, value}});
    };
    switch (v.typeId()) {
    case QMetaType::Bool: return tagged("bool", v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return tagged("int", v.toInt());
    case QMetaType::UInt:
    case QMetaType::Long:
    // Written as text because a JSON number read as a double is exact only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992. Unsigned ints belong here since their
    // upper half does not fit an int; they read back as LongLong.
    case QMetaType::LongLong: return tagged("long", QString::number(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // JSON has no NaN or infinity; the text form keeps them.
        return tagged("double", std::isfinite(d) ? QJsonValue(d) : QJsonValue(QString::number(d)));
    }
    case QMetaType::QString: return tagged("string", v.toString());
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        if (!t.isValid()) return std::nullopt;
        // The instant is kept to the millisecond but its time zone is not: the value reads back in
        // UTC.
        return tagged("datetime", t.toUTC().toString(Qt::ISODateWithMs));
    }
    case QMetaType::QStringList: return tagged("stringlist", QJsonArray::fromStringList(v.toStringList()));
    case QMetaType::QVariantList: {
        QJsonArray a;
        for (const QVariant& e : v.toList()) {
            const auto j = encodeValue(e, depth + 1);
            // One element that cannot be encoded fails the whole list, so a shortened list is
            // never stored as if it were complete. Maps follow the same rule.
            if (!j) return std::nullopt;
            a.append(*j);
        }
        return tagged("list", a);
    }
    case QMetaType::QVariantMap:
    // A hash is stored as a map and therefore reads back as a QVariantMap.
    case QMetaType::QVariantHash: {
        QJsonObject o;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) {
            const auto j = encodeValue(it.value(), depth + 1);
            if (!j) return std::nullopt;
            o.insert(it.key(), *j);
        }
        return tagged("map", o);
    }
    default: return std::nullopt;
    }
}

bool holdsReplacementChar(const QString& s) { return s.contains(QChar(QChar::ReplacementCharacter)); }

// The value of one tagged entry; none when the entry is malformed in any part.
std::optional<QVariant> decodeValue(const QJsonValue& j, int depth, bool rejectReplacement) {
    if (depth > kMaxDepth || !j.isObject()) return std::nullopt;
    const QJsonObject o = j.toObject();
    // Exactly the two tagged members are accepted; a missing or an additional one makes the entry
    // malformed.
    if (o.size() != 2 || !o.value(kType).isString() || !o.contains(kValue)) return std::nullopt;
    const QString type = o.value(kType).toString();
    const QJsonValue v = o.value(kValue);
    auto text = [&](const QString& s) -> std::optional<QString> {
        if (rejectReplacement && holdsReplacementChar(s)) return std::nullopt;
        return s;
    };
    if (type == QLatin1String("bool")) {
        if (!v.isBool()) return std::nullopt;
        return QVariant(v.toBool());
    }
    if (type == QLatin1String("int")) {
        if (!v.isDouble()) return std::nullopt;
        const double d = v.toDouble();
        const auto i = qv::num::truncToInt(d);
        // The comparison with d refuses fractions: 3.5 equals no int, so the entry is malformed
        // instead of being rounded.
        if (!i || *i != d) return std::nullopt;
        return QVariant(*i);
    }
    if (type == QLatin1String("long")) {
        if (!v.isString()) return std::nullopt;
        bool ok = false;
        const qlonglong l = v.toString().toLongLong(&ok);
        if (!ok) return std::nullopt;
        return QVariant(l);
    }
    if (type == QLatin1String("double")) {
        if (v.isDouble()) return QVariant(v.toDouble());
        if (!v.isString()) return std::nullopt;
        const QString s = v.toString();
        // These three spellings are the ones QString::number gives for non-finite doubles in
        // encodeValue; other text is refused.
        if (s == QLatin1String("nan")) return QVariant(std::nan(""));
        if (s == QLatin1String("inf")) return QVariant(HUGE_VAL);
        if (s == QLatin1String("-inf")) return QVariant(-HUGE_VAL);
        return std::nullopt;
    }
    if (type == QLatin1String("string")) {
        if (!v.isString()) return std::nullopt;
        const auto s = text(v.toString());
        if (!s) return std::nullopt;
        return QVariant(*s);
    }
    if (type == QLatin1String("datetime")) {
        if (!v.isString()) return std::nullopt;
        const QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (!t.isValid()) return std::nullopt;
        return QVariant(t);
    }
    if (type == QLatin1String("stringlist")) {
        if (!v.isArray()) return std::nullopt;
        QStringList out;
        for (const QJsonValue& e : v.toArray()) {
            if (!e.isString()) return std::nullopt;
            const auto s = text(e.toString());
            if (!s) return std::nullopt;
            out.push_back(*s);
        }
        return QVariant(out);
    }
    if (type == QLatin1String("list")) {
        if (!v.isArray()) return std::nullopt;
        QVariantList out;
        for (const QJsonValue& e : v.toArray()) {
            const auto d = decodeValue(e, depth + 1, rejectReplacement);
            if (!d) return std::nullopt;
            out.push_back(*d);
        }
        return QVariant(out);
    }
    if (type == QLatin1String("map")) {
        if (!v.isObject()) return std::nullopt;
        QVariantMap out;
        const QJsonObject m = v.toObject();
        for (auto it = m.begin(); it != m.end(); ++it) {
            if (rejectReplacement && holdsReplacementChar(it.key())) return std::nullopt;
            const auto d = decodeValue(it.value(), depth + 1, rejectReplacement);
            if (!d) return std::nullopt;
            out.insert(it.key(), *d);
        }
        return QVariant(out);
    }
    return std::nullopt;
}

// Int, LongLong and Double are the only numeric types decodeValue produces, so the narrower types
// accepted by encodeValue need no mention here.
bool isNumber(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double;
}

// Whether a value has the type its key's readers expect; other keys may hold anything.
bool fitsKey(const QString& key, const QVariant& v) {
    if (key == ISaveData::ROOMS) return v.typeId() == QMetaType::QVariantList;
    if (key == ISaveData::MIC_GAIN || key == ISaveData::CAMERA_ROTATION) return isNumber(v);
    if (key == ISaveData::CAMERA_QUALITY || key == ISaveData::CAMERA_POSITION) return v.typeId() == QMetaType::QString;
    return true;
}

void warn(const QString& message) { qv::log::getLogger(QStringLiteral("org.quorvia.SaveData"))->warn(message); }

QString defaultFolder() {
    const QByteArray env = qgetenv("QV_SAVE_DATA_DIR");
    // An empty variable counts as unset.
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace

SaveData::SaveData() : folder_(defaultFolder()) {}

SaveData::SaveData(const QString& folder) : folder_(folder) {}

QString SaveData::filePath() const { return QDir(folder_).filePath(STORE_NAME + QStringLiteral(".json")); }

QByteArray SaveData::encode(const QVariantMap& values) {
    QJsonObject root;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // A value without an encoding is left out and the others are still written, so one
        // unsupported value cannot block the whole store.
        if (const auto j = encodeValue(it.value(), 0)) root.insert(it.key(), *j);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QVariantMap SaveData::decode(const QByteArray& bytes, bool* damaged) {
    bool bad = false;
    QByteArray text = bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes);
    const bool invalidUtf8 = utf8.hasError();
    if (invalidUtf8) {
        // Keep what the broken bytes did not touch: the decoder put U+FFFD where they were,
        // and entries holding one are dropped below.
        bad = true;
        text = decoded.toUtf8();
    }
    QVariantMap out;
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // Text that does not parse as one JSON object yields no entries at all; only below this
        // point can a part of the store be kept. The damaged pointer may be null.
        if (damaged) *damaged = true;
        return out;
    }
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        // U+FFFD counts as damage only when the bytes were invalid UTF-8. In a well-formed file it
        // is an ordinary character that somebody saved, and the entry stays.
        if (invalidUtf8 && holdsReplacementChar(it.key())) {
            bad = true;
            continue;
        }
        const auto v = decodeValue(it.value(), 0, invalidUtf8);
        // A well-formed entry of the wrong type is dropped too: a micGain tagged "string" is left
        // out, so its readers see an unset key.
        if (!v || !fitsKey(it.key(), *v)) {
            bad = true;
            continue;
        }
        out.insert(it.key(), *v);
    }
    if (damaged) *damaged = bad;
    return out;
}

void SaveData::ensureOpen() const {
    if (opened_) return;
    // Set before the file is touched, so loading is tried once per object even when it fails; a
    // later read does not go back to the disk.
    opened_ = true;
    const QString path = filePath();
    if (!QFileInfo::exists(path)) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("local store unreadable; starting empty"));
        // The map stays empty here, so nothing is written back. If the move fails the flag remains
        // set, and the next save tries the move again before writing.
        needsSetAside_ = true;
        setAside();
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    bool damaged = false;
    values_ = decode(bytes, &damaged);
    if (damaged) {
        warn(QStringLiteral("local store damaged; kept %1 entries").arg(values_.size()));
        needsSetAside_ = true;
        // Put the readable entries back under the store's name once the original is safe.
        if (setAside()) writeThrough();
    }
}

bool SaveData::setAside() const {
    if (!needsSetAside_) return true;
    const QString path = filePath();
    // With the file gone there is nothing left to protect, so writing may go on.
    if (!QFileInfo::exists(path)) {
        needsSetAside_ = false;
        return true;
    }
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString target = path + QStringLiteral(".bad-") + stamp;
    // QFile::rename does not replace an existing file, so a taken name gets -1, then -2 and so on
    // after the stamp until a free one is found.
    for (int n = 1; QFileInfo::exists(target); ++n) target = path + QStringLiteral(".bad-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, target)) return false;
    setAsidePath_ = target;
    needsSetAside_ = false;
    return true;
}

void SaveData::writeThrough() const {
    // Cleared first so that each early return below reports a failed write; only a successful
    // commit sets it.
    lastWriteOk_ = false;
    // Never write over a damaged file that could not be moved away.
    if (!setAside()) return;
    if (!QDir().mkpath(folder_)) return;
    QSaveFile f(filePath());
    if (!f.open(QIODevice::WriteOnly)) return;
    // The store is the application's own: nobody else on the device reads it.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = encode(values_);
    if (f.write(bytes) != bytes.size()) {
        // Discards the temporary file and leaves the previous store as it was.
        f.cancelWriting();
        return;
    }
    lastWriteOk_ = f.commit();
}

void SaveData::save(const QString& key, const QVariant& value) {
    ensureOpen();
    if (!value.isValid() || value.isNull()) {
        values_.remove(key);
    } else {
        // Encoded here only to find out whether it can be; encode repeats the work when writing.
        // The value enters the map either way, so read returns it until the application ends.
        if (!encodeValue(value, 0))
            warn(QStringLiteral("local store: value of key %1 is kept for this run only").arg(key));
        values_.insert(key, value);
    }
    writeThrough();
}

QVariant SaveData::read(const QString& key) const {
    ensureOpen();
    return values_.value(key);
}
