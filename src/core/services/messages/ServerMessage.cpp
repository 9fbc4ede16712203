/*
 * Parses the `msg` text of a server message, reads typed members from it and dispatches messages
 * by name. Nested Fields hold their own copy of a JSON object but share one Rejection by
 * reference, so a fault at any depth marks the whole message as refused. After a fault the getters
 * return harmless defaults, which lets a decoder run on to its end before the result is thrown
 * away. MessageTable::handle is the point where refusals and exceptions become a log entry and a
 * false result.
 */
#include "core/services/messages/ServerMessage.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <exception>

#include "qv/log/Log.h"

namespace qv::msg {

QLatin1StringView problemName(Problem p) {
    switch (p) {
    case Problem::None: return QLatin1StringView("none");
    case Problem::MsgNotText: return QLatin1StringView("msg is not a text");
    case Problem::MsgTooLong: return QLatin1StringView("msg is too long");
    case Problem::NotJson: return QLatin1StringView("msg is not JSON");
    case Problem::NotObject: return QLatin1StringView("msg is not a JSON object");
    case Problem::Missing: return QLatin1StringView("missing");
    case Problem::WrongType: return QLatin1StringView("wrong type");
    case Problem::NotFinite: return QLatin1StringView("not a finite number");
    case Problem::OutOfRange: return QLatin1StringView("out of range");
    case Problem::TooLong: return QLatin1StringView("text too long");
    case Problem::TooMany: return QLatin1StringView("list too long");
    case Problem::Failed: return QLatin1StringView("handler failed");
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // about an enumerator left out.
    return QLatin1StringView("unknown");
}

QString Rejection::describe() const {
    // The member is empty when a handler failed, as no member is at fault then. Otherwise the text
    // reads like "count: missing".
    if (member.isEmpty()) return QString(problemName(problem));
    return member + QStringLiteral(": ") + problemName(problem);
}

namespace {

// The body's `msg` text parsed as JSON, with the checks every message shares.
std::optional<QJsonDocument> parseMsgDocument(const QVariantMap& body, Rejection& why, const Limits& limits) {
    const auto it = body.constFind(QStringLiteral("msg"));
    // The type must be exactly QString: a number or byte array is refused, not converted.
    if (it == body.constEnd() || it->typeId() != QMetaType::QString) {
        why.set(QStringLiteral("msg"), Problem::MsgNotText);
        return std::nullopt;
    }
    const QString text = it->toString();
    // Checked before the UTF-8 copy and the parse, so an oversized text costs neither. The size
    // counts UTF-16 units, not bytes.
    if (text.size() > limits.maxMsgChars) {
        why.set(QStringLiteral("msg"), Problem::MsgTooLong);
        return std::nullopt;
    }
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        why.set(QStringLiteral("msg"), Problem::NotJson);
        return std::nullopt;
    }
    return doc;
}

}  // namespace

std::optional<QJsonObject> parseMsg(const QVariantMap& body, Rejection& why, const Limits& limits) {
    const auto doc = parseMsgDocument(body, why, limits);
    if (!doc) return std::nullopt;
    if (!doc->isObject()) {
        why.set(QStringLiteral("msg"), Problem::NotObject);
        return std::nullopt;
    }
    return doc->object();
}

std::optional<QJsonArray> parseMsgList(const QVariantMap& body, Rejection& why, const Limits& limits) {
    const auto doc = parseMsgDocument(body, why, limits);
    if (!doc) return std::nullopt;
    if (!doc->isArray()) {
        why.set(QStringLiteral("msg"), Problem::WrongType);
        return std::nullopt;
    }
    return doc->array();
}

QString Fields::pathOf(QLatin1StringView key) const {
    // Path "user" and key "name" give "user.name"; at the top level the key stands alone.
    return path_.isEmpty() ? QString(key) : path_ + QLatin1Char('.') + key;
}

bool Fields::has(QLatin1StringView key) const {
    const QJsonValue v = value(key);
    return !v.isUndefined() && !v.isNull();
}

// True when the member is there to be read; records Missing when it is required and absent.
bool Fields::present(QLatin1StringView key, bool required) {
    if (has(key)) return true;
    if (required) why_.set(pathOf(key), Problem::Missing);
    return false;
}

QString Fields::checkText(const QJsonValue& v, const QString& path) {
    if (!v.isString()) {
        why_.set(path, Problem::WrongType);
        return QString();
    }
    QString s = v.toString();
    if (s.size() > limits_.maxTextChars) {
        why_.set(path, Problem::TooLong);
        return QString();
    }
    // An empty text from the server is a text, not none.
    if (s.isNull()) s = QLatin1String("");
    return s;
}

QString Fields::text(QLatin1StringView key) {
    if (!present(key, true)) return QString();
    return checkText(value(key), pathOf(key));
}

QString Fields::optText(QLatin1StringView key, const QString& fallback) {
    if (!present(key, false)) return fallback;
    const QString s = checkText(value(key), pathOf(key));
    // ok() looks at the shared Rejection, so a fault recorded earlier also gives the fallback
    // here; the record is discarded in that case anyway.
    return ok() ? s : fallback;
}

bool Fields::flag(QLatin1StringView key) {
    if (!present(key, true)) return false;
    const QJsonValue v = value(key);
    if (!v.isBool()) {
        why_.set(pathOf(key), Problem::WrongType);
        return false;
    }
    return v.toBool();
}

bool Fields::optFlag(QLatin1StringView key) {
    if (!present(key, false)) return false;
    // The member is present, so flag() applies its type check: a non-boolean still refuses the
    // message.
    return flag(key);
}

double Fields::number(QLatin1StringView key, double min, double max) {
    if (!present(key, true)) return 0;
    const QJsonValue v = value(key);
    if (!v.isDouble()) {
        why_.set(pathOf(key), Problem::WrongType);
        return 0;
    }
    const double d = v.toDouble();
    if (!std::isfinite(d)) {
        why_.set(pathOf(key), Problem::NotFinite);
        return 0;
    }
    // Both bounds are inclusive.
    if (d < min || d > max) {
        why_.set(pathOf(key), Problem::OutOfRange);
        return 0;
    }
    return d;
}

int Fields::wholeNumber(QLatin1StringView key, int min, int max) {
    // The upper bound is widened by one so that a fraction above max can pass and be cut: with max
    // 10, 10.7 becomes 10. Adding in double keeps the largest int from overflowing.
    const double d = number(key, static_cast<double>(min), static_cast<double>(max) + 1.0);
    if (!ok()) return 0;
    const double t = std::trunc(d);
    // Catches what the widened bound let through, such as exactly 11 for max 10, and ensures that
    // the cast below fits an int.
    if (t < min || t > max) {
        why_.set(pathOf(key), Problem::OutOfRange);
        return 0;
    }
    return static_cast<int>(t);
}

Fields Fields::object(QLatin1StringView key) {
    // On a fault the caller gets an empty object bound to the same Rejection, so reads can be
    // chained without a check between them.
    if (!present(key, true)) return Fields(QJsonObject(), why_, limits_, pathOf(key));
    const QJsonValue v = value(key);
    if (!v.isObject()) {
        why_.set(pathOf(key), Problem::WrongType);
        return Fields(QJsonObject(), why_, limits_, pathOf(key));
    }
    return Fields(v.toObject(), why_, limits_, pathOf(key));
}

Fields Fields::optObject(QLatin1StringView key) {
    // Absence itself is no fault, but a required getter used on the empty result still records
    // Missing, so callers should use the optional getters or check has() first.
    if (!present(key, false)) return Fields(QJsonObject(), why_, limits_, pathOf(key));
    return object(key);
}

QJsonArray Fields::list(QLatin1StringView key, qsizetype maxLength) {
    if (!present(key, true)) return {};
    const QJsonValue v = value(key);
    if (!v.isArray()) {
        why_.set(pathOf(key), Problem::WrongType);
        return {};
    }
    QJsonArray a = v.toArray();
    // A negative maxLength selects the general cap from the limits; 0 allows only an empty list.
    if (a.size() > (maxLength < 0 ? limits_.maxListLength : maxLength)) {
        why_.set(pathOf(key), Problem::TooMany);
        return {};
    }
    return a;
}

QJsonArray Fields::optList(QLatin1StringView key, qsizetype maxLength) {
    if (!present(key, false)) return {};
    return list(key, maxLength);
}

Fields Fields::element(const QJsonArray& list, qsizetype i, QLatin1StringView listKey) {
    // Gives paths such as "annotations[2]", counted from 0.
    const QString path = pathOf(listKey) + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
    // An index outside the list yields a null value, which is reported below as Missing.
    const QJsonValue v = i >= 0 && i < list.size() ? list.at(i) : QJsonValue();
    if (!v.isObject()) {
        why_.set(path, v.isUndefined() || v.isNull() ? Problem::Missing : Problem::WrongType);
        return Fields(QJsonObject(), why_, limits_, path);
    }
    return Fields(v.toObject(), why_, limits_, path);
}

void MessageTable::add(const QString& name, std::function<void()> apply) {
    // Wraps the step so that it fits the table's entry type: the body is not looked at, and
    // returning true marks the message as applied.
    entries_[name] = [apply = std::move(apply)](const QVariantMap&, Rejection&) {
        apply();
        return true;
    };
    names_.push_back(name);
}

bool MessageTable::handle(const QString& name, const QVariantMap& body) const {
    const auto it = entries_.find(name);
    // An unknown name leaves before any logging and does not alter the last refusal.
    if (it == entries_.end()) return false;
    // Copies: an apply step may fire signals whose listeners drop the receiver of this table.
    const Entry entry = it->second;
    Rejection why;
    bool applied = false;
    try {
        applied = entry(body, why);
    } catch (const std::exception&) {
        // Nothing of ours throws on bad input; this keeps an unforeseen failure (an allocation,
        // say) inside this one message instead of unwinding through the event loop.
        why.set(QString(), Problem::Failed);
        applied = false;
    }
    // Success touches no member of the table after the apply step, since that step may have
    // destroyed the table along with its receiver.
    if (applied) return true;
    {
        // Stored from a const method, hence the mutable field; a later success does not clear it.
        last_ = why;
        // The name is one of ours (it is in the table); the values are never logged.
        qv::log::getLogger(category_)->warn(QStringLiteral("refused server message ") + name + QStringLiteral(": ") +
                                            why.describe());
    }
    return false;
}

}  // namespace qv::msg
