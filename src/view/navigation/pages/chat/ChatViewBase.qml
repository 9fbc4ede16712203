import QtQuick
import Quorvia

ChatView {
    objectName: "chatPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "chat"
        textFormat: Text.PlainText
    }
}
