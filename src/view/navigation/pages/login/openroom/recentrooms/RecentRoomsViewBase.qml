import QtQuick
import QtQuick.Layouts
import Quorvia

// The recent-rooms page ("roomsViewStyle"): the last meetings joined, newest first.
RecentRoomsView {
    id: view
    objectName: "RecentRoomPage"

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }

    ListView {
        id: roomsList
        objectName: "roomsList"
        anchors.fill: parent
        clip: true
        model: view.rows
        currentIndex: -1
        onCurrentIndexChanged: view.rowTapped(currentIndex)

        // "roomItemStyle": no background of its own, four labels and a separator line.
        delegate: Rectangle {
            id: row
            objectName: "roomItem"
            required property var modelData
            required property int index
            width: ListView.view.width
            height: Math.max(MainshellStyle.dp(64), rowContent.implicitHeight + MainshellStyle.dp(16))
            color: tap.pressed ? MainshellStyle.backgroundPressed : "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.roomName

            MouseArea {
                id: tap
                anchors.fill: parent
                // A tap selects the row anew, also when it was selected already.
                onClicked: {
                    row.ListView.view.currentIndex = -1
                    row.ListView.view.currentIndex = row.index
                }
            }
            RowLayout {
                id: rowContent
                anchors.fill: parent
                anchors.leftMargin: MainshellStyle.dp(16)
                anchors.rightMargin: MainshellStyle.dp(16)
                spacing: MainshellStyle.dp(12)
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: MainshellStyle.dp(2)
                    Text {
                        objectName: "roomName"
                        Layout.fillWidth: true
                        text: row.modelData.roomName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MainshellStyle.text
                        font.pixelSize: MainshellStyle.dp(16)
                        font.bold: true
                    }
                    Text {
                        objectName: "url"
                        Layout.fillWidth: true
                        text: row.modelData.url
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: row.modelData.opens ? MainshellStyle.accent : MainshellStyle.accentDisabled
                        font.pixelSize: MainshellStyle.dp(14)
                    }
                }
                ColumnLayout {
                    visible: row.modelData.hasTimestamp
                    spacing: MainshellStyle.dp(2)
                    Text {
                        objectName: "date"
                        Layout.alignment: Qt.AlignRight
                        text: row.modelData.date
                        textFormat: Text.PlainText
                        color: MainshellStyle.text
                        font.pixelSize: MainshellStyle.dp(14)
                    }
                    Text {
                        objectName: "time"
                        Layout.alignment: Qt.AlignRight
                        text: row.modelData.time
                        textFormat: Text.PlainText
                        color: MainshellStyle.text
                        font.pixelSize: MainshellStyle.dp(14)
                    }
                }
            }
            Rectangle {
                objectName: "separator"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: MainshellStyle.line
            }
        }
    }
}
