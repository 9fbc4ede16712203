import QtQuick
import Quorvia

SplitChatView {
    objectName: "SplitChatPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "SplitChat"
        textFormat: Text.PlainText
    }
}
