import QtQuick
import Quorvia

RecentRoomsView {
    objectName: "RecentRoomPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "RecentRoom"
        textFormat: Text.PlainText
    }
}
