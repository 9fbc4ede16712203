import QtQuick
import Quorvia

LockSettingsView {
    objectName: "LockSettingsPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "LockSettings"
        textFormat: Text.PlainText
    }
}
