#pragma once
// One row of the video chat page's stream list: a stream and the user who publishes it (or the
// speaker pseudo-user). A user with several camera streams has one row per stream.

#include <QString>
#include <QStringList>
#include <optional>

#include "model/User.h"
#include "model/UserList.h"

struct UserStreamName {
    UserStreamName(QString name, UserPtr u) : streamName(std::move(name)), user(std::move(u)) {}
    QString streamName;
    UserPtr user;

    // A user's stream names: its streamName split at "|"; none when it is empty.
    static QStringList streamNamesOf(const User& u) {
        if (u.streamName().isEmpty()) return {};
        return u.streamName().split(QLatin1Char('|'));
    }

    // The profile id of a camera stream name "<profile>-<user id>-<milliseconds>[-recorded]",
    // read from the right, so that user ids and profile ids may hold "-" themselves: the
    // milliseconds are the last number, the user id the publisher's own. None when the name
    // is not of that form.
    static std::optional<QString> profileIdOf(const QString& streamName, const QString& userID) {
        QString s = streamName;
        if (s.endsWith(QStringLiteral("-recorded"))) s.chop(9);
        const qsizetype dash = s.lastIndexOf(QLatin1Char('-'));
        if (dash <= 0 || dash == s.size() - 1) return std::nullopt;
        for (qsizetype i = dash + 1; i < s.size(); ++i)
            if (!s[i].isDigit() || s[i].unicode() > 127) return std::nullopt;
        s.truncate(dash);
        const QString tail = QLatin1Char('-') + userID;
        if (userID.isEmpty() || !s.endsWith(tail) || s.size() == tail.size()) return std::nullopt;
        s.chop(tail.size());
        return s;
    }
};
