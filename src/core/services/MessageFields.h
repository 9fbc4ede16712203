#pragma once
// Reading the members of a server message into typed values. Every reader says "none" when a
// member is missing or of another kind, so a decoder can refuse the whole message before any
// of it reaches the model.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

#include "util/CheckedNumber.h"

namespace msgfields {

// The longest `msg` text read; anything longer is refused unparsed. A chat history or an
// annotation history of a busy meeting stays far below this.
inline constexpr qsizetype maxMsgChars = 8 * 1024 * 1024;

// The JSON text of the body's `msg` member, parsed; none when it is missing, not a text, too
// long or not JSON.
inline std::optional<QJsonValue> msgJson(const QVariantMap& body) {
    const auto it = body.constFind(QStringLiteral("msg"));
    if (it == body.constEnd() || it->typeId() != QMetaType::QString) return std::nullopt;
    const QString text = it->toString();
    if (text.size() > maxMsgChars) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) return std::nullopt;
    if (doc.isObject()) return QJsonValue(doc.object());
    if (doc.isArray()) return QJsonValue(doc.array());
    return std::nullopt;
}

inline std::optional<QJsonObject> msgObject(const QVariantMap& body) {
    const auto v = msgJson(body);
    if (!v || !v->isObject()) return std::nullopt;
    return v->toObject();
}

// --- members of a parsed JSON object ---

inline std::optional<QString> text(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isString()) return v.toString();
    return std::nullopt;
}

// A finite number, or a text holding one (some servers send numbers as texts).
inline std::optional<double> number(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::isfinite(d)) return d;
        return std::nullopt;
    }
    if (v.isString()) return qv::num::parseFinite(v.toString());
    return std::nullopt;
}

// true/false, or the texts "true"/"false".
inline std::optional<bool> flag(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isBool()) return v.toBool();
    if (v.isString()) {
        if (v.toString() == QLatin1String("true")) return true;
        if (v.toString() == QLatin1String("false")) return false;
    }
    return std::nullopt;
}

inline std::optional<QJsonObject> object(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isObject()) return v.toObject();
    return std::nullopt;
}

inline std::optional<QJsonArray> list(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isArray()) return v.toArray();
    return std::nullopt;
}

// --- members of a message body as the link decoded it ---

inline std::optional<QString> text(const QVariantMap& body, const QString& key) {
    const auto it = body.constFind(key);
    if (it == body.constEnd()) return std::nullopt;
    if (it->typeId() == QMetaType::QString) return it->toString();
    return std::nullopt;
}

inline std::optional<double> number(const QVariantMap& body, const QString& key) {
    const auto it = body.constFind(key);
    if (it == body.constEnd()) return std::nullopt;
    switch (it->typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const double d = it->toDouble();
        if (std::isfinite(d)) return d;
        return std::nullopt;
    }
    case QMetaType::QString: return qv::num::parseFinite(it->toString());
    default: return std::nullopt;
    }
}

}  // namespace msgfields
