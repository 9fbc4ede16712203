#pragma once
// One row of the chat rooms list, also handed to the chat page as its details: the public chat
// (a `user` member that is none), a private chat (the partner, none once the partner has left),
// or the last "new chat" row, which has no `user` member at all.
//
// Placeholder in part: the bottom menu reads `user`; the chat rooms page adds the conversation
// it opens when it is built.

#include <QString>
#include <memory>
#include <optional>

#include "model/User.h"

struct ChatListRow {
    QString name;
    bool publicChat = false;
    // Absent on the "new chat" row; present but null on the public row.
    std::optional<std::shared_ptr<User>> user;
    QString userID;
    bool online = false;
    bool button = false;
};
