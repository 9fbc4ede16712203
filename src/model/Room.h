#pragma once
// One recent meeting as the local store keeps it under "rooms": a map with `name`,
// `timestamp` and, when the meeting has an invitation address, `url`.

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <optional>

struct Room {
    std::optional<QString> url;
    QString name;
    QDateTime timestamp;

    QVariantMap toVariant() const {
        QVariantMap m;
        if (url) m.insert(QStringLiteral("url"), *url);
        m.insert(QStringLiteral("name"), name);
        m.insert(QStringLiteral("timestamp"), timestamp);
        return m;
    }
    // A stored entry that is not a map reads as a room without name or address.
    static Room fromVariant(const QVariant& v) {
        const QVariantMap m = v.toMap();
        Room r;
        const QVariant u = m.value(QStringLiteral("url"));
        if (u.isValid() && !u.isNull()) r.url = u.toString();
        r.name = m.value(QStringLiteral("name")).toString();
        r.timestamp = m.value(QStringLiteral("timestamp")).toDateTime();
        return r;
    }
};
