/*
 * Turns the enter reply into typed fields. Most members pass through memberText(), which evens out
 * strings, numbers and Booleans, while `record`, `guest` and the Zelto flag each have their own
 * rule for odd types. Every field is assigned on each load, so nothing of an earlier join
 * survives.
 */
#include "model/ConferenceParameters.h"

#include <QJsonArray>

#include "util/CheckedNumber.h"

QString ConferenceParameters::memberText(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Double: return qv::num::numberText(v.toDouble());
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return QString();
    }
}

void ConferenceParameters::load(const QJsonObject& r) {
    meetingName_ = memberText(r, QStringLiteral("confname"));
    meetingID_ = memberText(r, QStringLiteral("meetingID"));
    conference_ = memberText(r, QStringLiteral("conference"));
    username_ = memberText(r, QStringLiteral("fullname"));
    role_ = memberText(r, QStringLiteral("role"));
    room_ = memberText(r, QStringLiteral("room"));
    webvoiceconf_ = memberText(r, QStringLiteral("webvoiceconf"));
    voicebridge_ = memberText(r, QStringLiteral("voicebridge"));
    welcome_ = memberText(r, QStringLiteral("welcome"));
    externUserID_ = memberText(r, QStringLiteral("externUserID"));
    internalUserID_ = memberText(r, QStringLiteral("internalUserID"));

    const QJsonValue rec = r.value(QStringLiteral("record"));
    // Only the text "false" turns this off; a reply without the member gives true.
    record_ = !(rec.isString() && rec.toString() == QLatin1String("false"));

    const QJsonValue g = r.value(QStringLiteral("guest"));
    guest_ = g.isString() && g.toString() == QLatin1String("true");
    // Kept apart from the value: "false" gives guest_ false but guestDefined_ true, while a
    // missing or null member gives false for both.
    guestDefined_ = !g.isUndefined() && !g.isNull();
    // Only the Zelto flavour sends the member at all; an empty text or false says nothing.
    switch (g.type()) {
    case QJsonValue::String: serverIsZelto_ = !g.toString().isEmpty(); break;
    case QJsonValue::Bool: serverIsZelto_ = g.toBool(); break;
    // Any number counts as sent, 0 included.
    case QJsonValue::Double: serverIsZelto_ = true; break;
    case QJsonValue::Object:
    case QJsonValue::Array: serverIsZelto_ = true; break;
    default: serverIsZelto_ = false; break;
    }

    authToken_ = memberText(r, QStringLiteral("authToken"));

    QVariantMap merged;
    const QJsonArray entries = r.value(QStringLiteral("metadata")).toArray();
    for (const QJsonValue& e : entries) {
        const QJsonObject one = e.toObject();
        // Entries merge in order and a repeated key takes the later value: [{"a":1},{"a":2}] gives
        // a = 2. An entry that is not an object adds nothing.
        for (auto it = one.begin(); it != one.end(); ++it) merged.insert(it.key(), it.value().toVariant());
    }
    metadata_ = std::move(merged);

    // Announced once the whole reply is in, so a listener never sees half of two joins.
    changed_.dispatch();
}
