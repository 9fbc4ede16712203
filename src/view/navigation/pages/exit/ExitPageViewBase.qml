import QtQuick
import QtQuick.Layouts
import Quorvia

// Asks whether to leave: yes leaves the meeting and quits, no goes back.
ExitPageView {
    id: view
    objectName: "ExitPage"

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - MainshellStyle.dp(48), MainshellStyle.dp(480))
        spacing: MainshellStyle.dp(24)

        PageMessage {
            Layout.fillWidth: true
            icon: "ic_exit_to_app_black_32dip"
            label.objectName: "messageText"
            text: Texts.text("exit.message")
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: MainshellStyle.dp(16)
            PageActionButton {
                objectName: "noButton"
                part: view.noButton
                outlined: true
                text: Texts.text("exit.no")
            }
            PageActionButton {
                objectName: "yesButton"
                part: view.yesButton
                text: Texts.text("exit.yes")
            }
        }
    }
}
