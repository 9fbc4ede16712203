import QtQuick
import Quorvia

StatusView {
    objectName: "StatusPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "Status"
        textFormat: Text.PlainText
    }
}
