#pragma once
// Decoding a server message into a checked record before anything touches the model.
//
// A receiver keeps a MessageTable: for each message name a decoder, which reads the body into a
// record of its own and refuses the whole message at the first member it cannot use, and an
// apply step, which runs only with a complete record. A refused message changes nothing and is
// logged by its name and the member at fault, never with the values it carried.
//
// Member rules of the typed getters (Fields):
// - `text`, `flag`, `number`, `object`, `list`: the member must be present, not null, and of that
//   JSON type; a number must be finite and within the range given.
// - `optText`, `optFlag`, `optObject`, `optList`: an absent or null member gives the default
//   (empty text, false, none); a present member of another type still refuses the message.
// - Texts longer than Limits::maxTextChars and lists longer than the cap given refuse it too.

#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qv::msg {

struct Limits {
    // The `msg` JSON text of one message.
    qsizetype maxMsgChars = 16 * 1024 * 1024;
    // Any one text member.
    qsizetype maxTextChars = 64 * 1024;
    // A list member, unless the getter names its own cap.
    qsizetype maxListLength = 20000;
};

enum class Problem {
    None,
    MsgNotText,  // the body's `msg` is absent or not a text
    MsgTooLong,
    NotJson,
    NotObject,  // the JSON is not an object
    Missing,    // absent or null
    WrongType,
    NotFinite,
    OutOfRange,
    TooLong,  // a text over its cap
    TooMany,  // a list over its cap
    Failed,   // the decoder or the apply step failed unexpectedly
};

// Why a message was refused: the member at fault (a path such as "user.voiceUser.userId", made
// of our own member names only) and what was wrong with it.
struct Rejection {
    QString member;
    Problem problem = Problem::None;

    bool failed() const { return problem != Problem::None; }
    // The first fault wins; later ones are not recorded.
    void set(QString m, Problem p) {
        if (failed()) return;
        member = std::move(m);
        problem = p;
    }
    QString describe() const;
};

QLatin1StringView problemName(Problem p);

// The body's `msg` text parsed into a JSON object; none (with `why` set) when it is missing, not
// a text, over the cap, not JSON or not an object.
std::optional<QJsonObject> parseMsg(const QVariantMap& body, Rejection& why, const Limits& limits = {});
// The same for a `msg` that is a list (WrongType when it is JSON but not a list).
std::optional<QJsonArray> parseMsgList(const QVariantMap& body, Rejection& why, const Limits& limits = {});

// Typed reads of one JSON object. Each getter returns the member's value, or a default after
// recording the fault in the shared Rejection; once a fault is recorded the record is
// incomplete and the decoder returns none (see ok()).
class Fields {
public:
    Fields(const QJsonObject& object, Rejection& why, const Limits& limits = {}, QString path = {})
        : object_(object), why_(why), limits_(limits), path_(std::move(path)) {}

    bool ok() const { return !why_.failed(); }
    Rejection& rejection() const { return why_; }
    const Limits& limits() const { return limits_; }
    const QJsonObject& object() const { return object_; }
    bool has(QLatin1StringView key) const;  // present and not null

    QString text(QLatin1StringView key);
    QString optText(QLatin1StringView key, const QString& fallback = QString());
    bool flag(QLatin1StringView key);
    bool optFlag(QLatin1StringView key);
    // A finite number in [min, max].
    double number(QLatin1StringView key, double min, double max);
    // A finite number with its fraction cut off, in [min, max].
    int wholeNumber(QLatin1StringView key, int min, int max);
    Fields object(QLatin1StringView key);
    // An absent or null member gives an empty object, read with the same rules.
    Fields optObject(QLatin1StringView key);
    QJsonArray list(QLatin1StringView key, qsizetype maxLength = -1);
    QJsonArray optList(QLatin1StringView key, qsizetype maxLength = -1);
    // The i-th element of a list as an object (for lists of records); refuses anything else.
    Fields element(const QJsonArray& list, qsizetype i, QLatin1StringView listKey);

    // The path of a member, for faults.
    QString pathOf(QLatin1StringView key) const;

    // Checks a value already taken from this object; the same rules as the getters.
    QString checkText(const QJsonValue& v, const QString& path);

private:
    QJsonValue value(QLatin1StringView key) const { return object_.value(key); }
    bool present(QLatin1StringView key, bool required);

    QJsonObject object_;
    Rejection& why_;
    Limits limits_;
    QString path_;
};

// A decoder: the body of one message into its record, or none with the reason in `why`.
template <class Record>
using Decoder = std::function<std::optional<Record>(const QVariantMap& body, Rejection& why)>;

// Runs a decoder over the parsed `msg`: `read` fills a record from the fields; a fault anywhere
// makes the result none.
template <class Record, class Read>
std::optional<Record> decodeMsg(const QVariantMap& body, Rejection& why, Read read, const Limits& limits = {}) {
    const auto object = parseMsg(body, why, limits);
    if (!object) return std::nullopt;
    Fields f(*object, why, limits);
    Record r = read(f);
    if (!f.ok()) return std::nullopt;
    return r;
}

// A receiver's table of message names: each name decodes into its record, and only a complete
// record reaches the apply step. Names not in the table are ignored without a log.
class MessageTable {
public:
    // `logCategory`: the logger category refusals go to.
    explicit MessageTable(QString logCategory = QStringLiteral("org.quorvia.messages"))
        : category_(std::move(logCategory)) {}

    template <class Record>
    void add(const QString& name, Decoder<Record> decode, std::function<void(const Record&)> apply) {
        entries_[name] = [decode = std::move(decode), apply = std::move(apply)](const QVariantMap& body,
                                                                                Rejection& why) {
            auto record = decode(body, why);
            if (!record) return false;
            apply(*record);
            return true;
        };
        names_.push_back(name);
    }
    // A message that carries no data: the apply step runs for every body.
    void add(const QString& name, std::function<void()> apply);

    bool knows(const QString& name) const { return entries_.count(name) != 0; }
    // Decodes and applies. False when the name is unknown or the message was refused.
    bool handle(const QString& name, const QVariantMap& body) const;
    // The names in the order they were added.
    const std::vector<QString>& names() const { return names_; }

    // What the last refusal said (for tests and diagnostics).
    const Rejection& lastRejection() const { return last_; }

private:
    using Entry = std::function<bool(const QVariantMap&, Rejection&)>;
    struct Hash {
        std::size_t operator()(const QString& s) const { return qHash(s); }
    };
    std::unordered_map<QString, Entry, Hash> entries_;
    std::vector<QString> names_;
    QString category_;
    mutable Rejection last_;
};

}  // namespace qv::msg
