#pragma once
// What one chat rooms row draws from its record.

#include <QString>

#include "view/navigation/pages/chatrooms/ChatListRow.h"

struct ChatRoomsItemRenderer {
    struct Texts {
        QString offline;      // follows a private row's name while its partner is absent
        QString privateChat;  // the new-chat row's text, after a "+"
    };
    QString title;
    QString badge;
    bool badgeVisible = false;

    static ChatRoomsItemRenderer draw(const ChatListRow& row, const Texts& texts) {
        ChatRoomsItemRenderer r;
        if (row.isNewChat()) {
            r.title = QStringLiteral("+") + texts.privateChat;
            return r;
        }
        r.title = row.name;
        if (row.isPrivate() && !row.online) r.title += texts.offline;
        const quint32 unread = row.chatMessages ? row.chatMessages->newMessages() : 0;
        r.badge = QString::number(unread);
        r.badgeVisible = unread > 0;
        return r;
    }
};
