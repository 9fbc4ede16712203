import QtQuick
import Quorvia

DeskshareView {
    objectName: "DesksharePage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "Deskshare"
        textFormat: Text.PlainText
    }
}
