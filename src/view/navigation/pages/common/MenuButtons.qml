import QtQuick
import QtQuick.Layouts
import Quorvia

// The bottom menu: desk share (while a desktop is shared), video chat, presentation, chat and
// participants, and the push-to-talk button with its spacer at the end while push-to-talk is on.
MenuButtonsView {
    id: menu
    objectName: "menuButtons"

    menuDeskshareButton: deskshareBtn
    menuVideoChatButton: videoChatBtn
    menuPresentationButton: presentationBtn
    menuChatButton: chatBtn
    menuParticipantsButton: participantsBtn
    pushToTalkButton: pushToTalkBtn

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: MainshellStyle.line
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: MainshellStyle.dp(4)
        anchors.bottomMargin: MainshellStyle.dp(4)
        anchors.leftMargin: MainshellStyle.dp(4)
        anchors.rightMargin: MainshellStyle.dp(4)
        spacing: MainshellStyle.dp(4)

        NavigationButton {
            id: deskshareBtn
            objectName: "menuDeskshareButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            skin: NavigationButtonSkin {}
            icon: MainshellStyle.icon("ic_desktop_windows_black_32dip")
            navigateTo: ["Deskshare"]
            shown: false
            includeInLayout: false
            visible: includeInLayout
            opacity: shown ? 1 : 0
            Accessible.name: Texts.text("menu.deskshare")
        }
        NavigationButton {
            id: videoChatBtn
            objectName: "menuVideoChatButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            skin: NavigationButtonSkin {}
            icon: MainshellStyle.icon("ic_videocam_black_32dip")
            navigateTo: ["videochat"]
            Accessible.name: Texts.text("menu.videoChat")
        }
        NavigationButton {
            id: presentationBtn
            objectName: "menuPresentationButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            skin: NavigationButtonSkin {}
            icon: MainshellStyle.icon("1477445563_device_board_presentation_content_chart_glyph_32dip")
            navigateTo: ["presentation"]
            Accessible.name: Texts.text("menu.presentation")
        }
        NavigationButton {
            id: chatBtn
            objectName: "menuChatButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            skin: NavigationButtonSkin {}
            icon: MainshellStyle.icon("ic_question_answer_black_32dip")
            navigateTo: ["chatrooms", "chat", "selectparticipant"]
            Accessible.name: Texts.text("menu.chat")
        }
        NavigationButton {
            id: participantsBtn
            objectName: "menuParticipantsButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            skin: NavigationButtonSkin {}
            icon: MainshellStyle.icon("ic_supervisor_account_black_32dip")
            navigateTo: ["participants", "userdetais"]
            Accessible.name: Texts.text("menu.participants")
        }
        Item {
            id: pushToTalkSpacer
            objectName: "pushToTalkSpacer"
            Layout.preferredWidth: MainshellStyle.dp(8)
            visible: menu.pushToTalkSpacerIncluded
        }
        PushToTalkButton {
            id: pushToTalkBtn
            objectName: "pushToTalkButton"
            Layout.preferredWidth: MainshellStyle.dp(64)
            Layout.fillHeight: true
            skin: PushToTalkBtnSkin {}
            shown: false
            visible: shown
            Accessible.name: Texts.text("menu.pushToTalk")
        }
    }
}
