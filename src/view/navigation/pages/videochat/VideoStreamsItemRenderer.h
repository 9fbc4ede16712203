#pragma once
// The look of one stream row: the user's name (the local user marked), the voice icons and the
// presenter icon. A row names the user only, so the rows of a user with two streams look alike.

#include <QString>

#include "view/navigation/pages/videochat/UserStreamName.h"

struct VideoStreamsItemRenderer {
    QString title;
    bool micIcon = false;
    bool speaking = false;  // the mic icon's speaking look
    bool micOffIcon = false;
    bool listenOnlyIcon = false;
    bool presentationIcon = false;  // keeps its place when hidden

    static VideoStreamsItemRenderer of(const UserStreamName& row, const QString& youText) {
        VideoStreamsItemRenderer r;
        if (!row.user) return r;
        const User& u = *row.user;
        r.title = u.me() ? u.name() + QLatin1Char(' ') + youText : u.name();
        r.micIcon = u.voiceJoined() && !u.muted();
        r.speaking = r.micIcon && u.talking();
        r.micOffIcon = u.voiceJoined() && u.muted();
        r.listenOnlyIcon = !u.voiceJoined() && u.listenOnly();
        r.presentationIcon = u.presenter();
        return r;
    }
};
