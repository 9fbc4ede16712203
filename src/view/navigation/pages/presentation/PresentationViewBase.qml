import QtQuick
import Quorvia

PresentationView {
    objectName: "presentationPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "presentation"
        textFormat: Text.PlainText
    }
}
