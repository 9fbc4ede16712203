import QtQuick
import Quorvia

GuestPageView {
    objectName: "GuestPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "Guest"
        textFormat: Text.PlainText
    }
}
