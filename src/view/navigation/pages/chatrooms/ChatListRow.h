#pragma once
// One row of the chat rooms list, also handed to the chat page as its details: the public chat
// (a `user` member that is none), a private chat (the partner, none when the partner was absent
// when the row was made), or the last "new chat" row, which has no `user` member at all. The
// page makes each row once; every holder shares it, so a later change of `online` reaches all.

#include <QString>
#include <memory>
#include <optional>

#include "model/User.h"
#include "model/chat/ChatMessages.h"
#include "model/chat/PrivateChatMessage.h"

struct ChatListRow {
    QString name;
    bool publicChat = false;
    // Absent on the "new chat" row; present but null on the public row.
    std::optional<std::shared_ptr<User>> user;
    // The partner's id on a private row; empty on the others, which never match a user id.
    QString userID;
    // Whether the partner is in the meeting; read on private rows only.
    bool online = false;
    bool button = false;
    // The conversation the row opens; held for a private row, the public one lives with the
    // chat model.
    ChatMessages* chatMessages = nullptr;
    PrivateChatMessagePtr conversation;

    bool isNewChat() const { return button; }
    bool isPrivate() const { return !button && !publicChat && !userID.isEmpty(); }
};

using ChatListRowPtr = std::shared_ptr<ChatListRow>;
