import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvia

// The open-room page: a meeting address to open in the browser, and the way to the recent rooms.
OpenRoomView {
    id: view
    objectName: "OpenRoomPage"

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - MainshellStyle.dp(48), MainshellStyle.dp(480))
        spacing: MainshellStyle.dp(16)

        IconImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: MainshellStyle.dp(72)
            Layout.preferredHeight: MainshellStyle.dp(72)
            name: MainshellStyle.icon("ic_zelto_iconballoon_72dip")
        }
        Text {
            objectName: "openRoomLabel"
            Layout.fillWidth: true
            text: Texts.text("openRoom.label")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: MainshellStyle.text
            font.pixelSize: MainshellStyle.dp(18)
        }
        TextField {
            id: inputRoom
            objectName: "inputRoom"
            Layout.fillWidth: true
            Layout.preferredHeight: MainshellStyle.dp(48)
            font.pixelSize: MainshellStyle.dp(16)
            placeholderText: Texts.text("openRoom.placeholder")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            Accessible.name: Texts.text("openRoom.label")
            onTextChanged: view.inputRoom = text
            Keys.onPressed: (event) => view.keyPressed(event.key)
        }
        PageActionButton {
            objectName: "goButton"
            Layout.fillWidth: true
            part: view.goButton
            text: Texts.text("openRoom.go")
        }
        NavigationButton {
            id: recentRoomsBtn
            objectName: "recentRoomsBtn"
            Layout.fillWidth: true
            Layout.preferredHeight: MainshellStyle.dp(48)
            navigateTo: ["RecentRoom"]
            label: Texts.text("openRoom.recentRooms")
            skin: Rectangle {
                radius: MainshellStyle.dp(4)
                color: MainshellStyle.background
                border.color: MainshellStyle.accent
            }
            Rectangle {
                anchors.fill: parent
                radius: MainshellStyle.dp(4)
                color: MainshellStyle.backgroundPressed
                visible: recentRoomsBtn.pressed
            }
            Text {
                anchors.centerIn: parent
                text: recentRoomsBtn.label
                textFormat: Text.PlainText
                color: MainshellStyle.accent
                font.pixelSize: MainshellStyle.dp(16)
                font.bold: true
            }
            Accessible.name: label
        }
    }
}
