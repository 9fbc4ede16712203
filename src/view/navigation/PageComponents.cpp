/*
 * Translates a page view class name into the address of its QML layout by looking it up in a fixed
 * table. An unlisted name gives an empty string, so a new page needs a row here before it can be
 * found.
 */
#include "view/navigation/PageComponents.h"

#include <map>

// Where each page view's layout lies in the QML module.
QString PageComponents::urlFor(const QString& viewClass) {
    // Built once, on the first call, and only read afterwards. Keys are compared exactly,
    // including case, so a name such as "UserDetaisView" has to be spelt by callers just as it is
    // here. Paths are relative to the root of the QML module.
    static const std::map<QString, QString> table = {
        {"LoginPageView", "view/navigation/pages/login/LoginPageViewBase.qml"},
        {"OpenRoomView", "view/navigation/pages/login/openroom/OpenRoomViewBase.qml"},
        {"RecentRoomsView", "view/navigation/pages/login/openroom/recentrooms/RecentRoomsViewBase.qml"},
        {"GuestPageView", "view/navigation/pages/guest/GuestPageViewBase.qml"},
        {"ExitPageView", "view/navigation/pages/exit/ExitPageViewBase.qml"},
        {"DisconnectPageView", "view/navigation/pages/disconnect/DisconnectPageViewBase.qml"},
        {"ParticipantsView", "view/navigation/pages/participants/ParticipantsViewBase.qml"},
        {"UserDetaisView", "view/navigation/pages/userdetais/UserDetaisViewBase.qml"},
        {"SelectParticipantView", "view/navigation/pages/selectparticipant/SelectParticipantViewBase.qml"},
        {"ChatRoomsView", "view/navigation/pages/chatrooms/ChatRoomsViewBase.qml"},
        {"ChatView", "view/navigation/pages/chat/ChatViewBase.qml"},
        {"ProfileView", "view/navigation/pages/profile/ProfileViewBase.qml"},
        {"StatusView", "view/navigation/pages/status/StatusViewBase.qml"},
        {"LockSettingsView", "view/navigation/pages/locksettings/LockSettingsViewBase.qml"},
        {"PresentationView", "view/navigation/pages/presentation/PresentationViewBase.qml"},
        {"SplitSettingsView", "view/navigation/pages/splitsettings/SplitSettingsViewBase.qml"},
        {"SplitParticipantsView", "view/navigation/pages/splitparticipants/SplitParticipantsViewBase.qml"},
        {"SplitChatView", "view/navigation/pages/splitchat/SplitChatViewBase.qml"},
        {"VideoChatView", "view/navigation/pages/videochat/VideoChatViewBase.qml"},
        {"DeskshareView", "view/navigation/pages/deskshare/DeskshareViewBase.qml"},
        {"AudioSettingsView", "view/navigation/pages/audiosettings/AudioSettingsViewBase.qml"},
        {"CameraSettingsView", "view/navigation/pages/camerasettings/CameraSettingsViewBase.qml"},
    };
    auto it = table.find(viewClass);
    if (it == table.end()) return {};
    // The module's resource prefix is added only to a name that was found: "ChatView" gives
    // "qrc:/qt/qml/Quorvia/view/navigation/pages/chat/ChatViewBase.qml".
    return QStringLiteral("qrc:/qt/qml/Quorvia/") + it->second;
}
