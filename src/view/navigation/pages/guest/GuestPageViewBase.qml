import QtQuick
import QtQuick.Layouts
import Quorvia

// A guest waits here until a moderator lets it in or refuses it.
GuestPageView {
    id: view
    objectName: "GuestPage"

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - MainshellStyle.dp(48), MainshellStyle.dp(480))
        spacing: MainshellStyle.dp(24)

        PageMessage {
            Layout.fillWidth: true
            icon: "ic_access_time_black_32dip"
            label.objectName: "messageText"
            text: Texts.text("guest.message")
        }
        PageActionButton {
            objectName: "exitButton"
            Layout.alignment: Qt.AlignHCenter
            part: view.exitButton
            outlined: true
            text: Texts.text("guest.exit")
        }
    }
}
