import QtQuick
import Quorvia

ExitPageView {
    objectName: "ExitPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "Exit"
        textFormat: Text.PlainText
    }
}
