#pragma once
// The page names, and the view class each stands for.

#include <QString>
#include <QStringList>
#include <optional>

class PagesENUM {
public:
    static inline const QString PRESENTATION = QStringLiteral("presentation");
    static inline const QString LOGIN = QStringLiteral("login");
    static inline const QString PROFILE = QStringLiteral("profile");
    static inline const QString STATUS = QStringLiteral("Status");
    static inline const QString USER_DETAIS = QStringLiteral("userdetais");
    static inline const QString VIDEO_CHAT = QStringLiteral("videochat");
    static inline const QString CHATROOMS = QStringLiteral("chatrooms");
    static inline const QString CHAT = QStringLiteral("chat");
    static inline const QString PARTICIPANTS = QStringLiteral("participants");
    static inline const QString SELECT_PARTICIPANT = QStringLiteral("selectparticipant");
    static inline const QString DISCONNECT = QStringLiteral("Disconnect");
    static inline const QString GUEST = QStringLiteral("Guest");
    static inline const QString DESKSHARE = QStringLiteral("Deskshare");
    static inline const QString CAMERASETTINGS = QStringLiteral("CameraSettings");
    static inline const QString AUDIOSETTINGS = QStringLiteral("AudioSettings");
    static inline const QString EXIT = QStringLiteral("Exit");
    static inline const QString OPENROOM = QStringLiteral("OpenRoom");
    static inline const QString RECENTROOMS = QStringLiteral("RecentRoom");
    static inline const QString LOCKSETTINGS = QStringLiteral("LockSettings");
    static inline const QString SPLITSETTINGS = QStringLiteral("SplitSettings");
    static inline const QString SPLITPARTICIPANTS = QStringLiteral("SplitParticipants");
    static inline const QString SPLITCHAT = QStringLiteral("SplitChat");
    static inline const QString LAST = QStringLiteral("last");

    // True when the name has a view class; false for "last", any other text and none.
    static bool contain(const std::optional<QString>& name);
    // The view class name of a page ("LoginPageView"), or none.
    static std::optional<QString> getClassfromName(const std::optional<QString>& name);
    // Every page name with a view class, in table order.
    static QStringList names();
};
