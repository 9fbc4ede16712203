import QtQuick
import Quorvia

OpenRoomView {
    objectName: "OpenRoomPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "OpenRoom"
        textFormat: Text.PlainText
    }
}
