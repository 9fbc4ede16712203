#pragma once
// The bottom menu's badge rules, apart from the signals that run them.

#include <QString>
#include <optional>

#include "model/PageDetails.h"
#include "model/User.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/chatrooms/ChatListRow.h"

class MenuBadges {
public:
    // The chat badge after a message from the sender: shown, hidden, or none (left as it is).
    static std::optional<bool> chatBadge(const std::optional<QString>& currentPage, const PageDetails& details,
                                         const QString& senderId, bool publicMessage, const QString& localUserId) {
        if (currentPage == PagesENUM::SPLITCHAT) return false;
        const auto row = details.chatListRow();
        const bool publicChatOpen = row && row->user.has_value() && !*row->user;
        const auto user = details.user();
        const bool senderChatOpen = (user && user->userID() == senderId) ||
                                    (row && row->user.has_value() && *row->user && (*row->user)->userID() == senderId);
        if (senderId == localUserId) return std::nullopt;
        return currentPage != PagesENUM::CHATROOMS && !(senderChatOpen && !publicMessage) &&
               !(publicChatOpen && publicMessage);
    }

    // The guest badge: guests wait, the local user moderates, and the participants are not on
    // screen.
    static bool guestBadge(std::size_t guests, const User* me, const std::optional<QString>& currentPage) {
        return guests > 0 && me && me->role() == User::MODERATOR && currentPage != PagesENUM::PARTICIPANTS;
    }
};
