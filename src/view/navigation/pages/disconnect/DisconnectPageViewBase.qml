import QtQuick
import Quorvia

DisconnectPageView {
    objectName: "DisconnectPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "Disconnect"
        textFormat: Text.PlainText
    }
}
