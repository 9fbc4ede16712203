#pragma once
// What one row of the recent-rooms list shows of a stored room record, read by field name: the
// name, the invitation address (or the no-address text), and the local date ("DD/MM/YY") and
// time ("LL:NN A") of the last join once the record has a timestamp.
//
// The address comes from the server: only an http or https address is shown and opened; any
// other row is a row without an address.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

struct RoomRow {
    QString roomName;
    QString url;
    QString date;
    QString time;
    bool hasTimestamp = false;
    // What a tap opens; empty for a row without a web address.
    QString address;
};

class RoomItemRenderer {
public:
    // A record without a field `name` (or no record) gives an empty row.
    static RoomRow render(const QVariant& record, const QString& noUrlText) {
        RoomRow row;
        const QVariantMap r = record.toMap();
        if (record.typeId() != QMetaType::QVariantMap || !r.contains(QStringLiteral("name"))) return row;
        const QVariant when = r.value(QStringLiteral("timestamp"));
        if (when.typeId() == QMetaType::QDateTime && when.toDateTime().isValid()) {
            const QDateTime local = when.toDateTime().toLocalTime();
            row.date = QLocale::c().toString(local, QStringLiteral("dd/MM/yy"));
            row.time = QLocale::c().toString(local, QStringLiteral("hh:mm AP"));
            row.hasTimestamp = true;
        }
        row.roomName = r.value(QStringLiteral("name")).toString();
        const QVariant url = r.value(QStringLiteral("url"));
        if (url.typeId() == QMetaType::QString && isWebAddress(url.toString())) {
            row.url = url.toString();
            row.address = row.url;
        } else {
            row.url = noUrlText;
        }
        return row;
    }

    static bool isWebAddress(const QString& text) {
        if (text.isEmpty()) return false;
        const QUrl u(text, QUrl::StrictMode);
        const QString scheme = u.scheme().toLower();
        return u.isValid() && !u.host().isEmpty() &&
               (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    }
};
