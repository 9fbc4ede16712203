import QtQuick
import QtQuick.Layouts
import Quorvia

// Why the meeting ended for the user: one state per disconnect code, each with its message;
// reconnect where joining again can help.
DisconnectPageView {
    id: view
    objectName: "DisconnectPage"

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - MainshellStyle.dp(48), MainshellStyle.dp(480))
        spacing: MainshellStyle.dp(24)

        PageMessage {
            id: message
            Layout.fillWidth: true
            icon: "ic_exit_to_app_black_32dip"
            label.objectName: "messageText0"
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: MainshellStyle.dp(16)
            PageActionButton {
                objectName: "exitButton"
                part: view.exitButton
                outlined: true
                text: Texts.text("disconnect.exit")
            }
            PageActionButton {
                objectName: "reconnectButton"
                part: view.reconnectButton
                text: Texts.text("disconnect.reconnect")
            }
        }
    }

    states: [
        State {
            name: "MEETING_ENDED"
            PropertyChanges { target: message; text: Texts.text("disconnect.meetingEnded") }
        },
        State {
            name: "CONNECTION_DROPPED"
            PropertyChanges { target: message; text: Texts.text("disconnect.connectionDropped") }
        },
        State {
            name: "USER_LOGGED_OUT"
            PropertyChanges { target: message; text: Texts.text("disconnect.userLoggedOut") }
        },
        State {
            name: "USER_KICKED_OUT"
            PropertyChanges { target: message; text: Texts.text("disconnect.userKickedOut") }
        },
        State {
            name: "MODERATOR_DENIED"
            PropertyChanges { target: message; text: Texts.text("disconnect.moderatorDenied") }
        }
    ]
}
