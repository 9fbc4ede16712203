/*
 * Maps page names to view class names through a single table that all lookups share. contain
 * relies on getClassfromName, so a page is known exactly when it has a row here.
 */
#include "view/navigation/pages/PagesENUM.h"

#include <utility>
#include <vector>

namespace {

// Built on the first call and kept from then on, so the name constants are copied when first
// needed and not during this file's own static initialization.
const std::vector<std::pair<QString, QString>>& table() {
    static const std::vector<std::pair<QString, QString>> t = {
        {PagesENUM::PRESENTATION, "PresentationView"},
        {PagesENUM::LOGIN, "LoginPageView"},
        {PagesENUM::PROFILE, "ProfileView"},
        {PagesENUM::STATUS, "StatusView"},
        {PagesENUM::USER_DETAIS, "UserDetaisView"},
        {PagesENUM::VIDEO_CHAT, "VideoChatView"},
        {PagesENUM::CHATROOMS, "ChatRoomsView"},
        {PagesENUM::CHAT, "ChatView"},
        {PagesENUM::PARTICIPANTS, "ParticipantsView"},
        {PagesENUM::SELECT_PARTICIPANT, "SelectParticipantView"},
        {PagesENUM::DISCONNECT, "DisconnectPageView"},
        {PagesENUM::GUEST, "GuestPageView"},
        {PagesENUM::DESKSHARE, "DeskshareView"},
        {PagesENUM::CAMERASETTINGS, "CameraSettingsView"},
        {PagesENUM::AUDIOSETTINGS, "AudioSettingsView"},
        {PagesENUM::EXIT, "ExitPageView"},
        {PagesENUM::OPENROOM, "OpenRoomView"},
        {PagesENUM::RECENTROOMS, "RecentRoomsView"},
        {PagesENUM::LOCKSETTINGS, "LockSettingsView"},
        {PagesENUM::SPLITSETTINGS, "SplitSettingsView"},
        {PagesENUM::SPLITPARTICIPANTS, "SplitParticipantsView"},
        {PagesENUM::SPLITCHAT, "SplitChatView"},
    };
    return t;
}

}  // namespace

bool PagesENUM::contain(const std::optional<QString>& name) { return getClassfromName(name).has_value(); }

std::optional<QString> PagesENUM::getClassfromName(const std::optional<QString>& name) {
    if (!name) return std::nullopt;
    // The comparison is exact, including case: "Status" finds StatusView, "status" finds nothing.
    for (const auto& [page, cls] : table())
        if (page == *name) return cls;
    // PagesENUM::LAST ends here too, since it has no row.
    return std::nullopt;
}

QStringList PagesENUM::names() {
    QStringList out;
    for (const auto& [page, cls] : table()) out << page;
    return out;
}
