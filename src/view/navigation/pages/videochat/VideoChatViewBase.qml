import QtQuick
import Quorvia

VideoChatView {
    objectName: "videochatPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "videochat"
        textFormat: Text.PlainText
    }
}
