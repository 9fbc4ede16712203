import QtQuick
import Quorvia

ChatRoomsView {
    objectName: "chatroomsPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "chatrooms"
        textFormat: Text.PlainText
    }
}
