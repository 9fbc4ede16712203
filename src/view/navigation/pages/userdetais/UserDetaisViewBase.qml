import QtQuick
import Quorvia

UserDetaisView {
    objectName: "userdetaisPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "userdetais"
        textFormat: Text.PlainText
    }
}
