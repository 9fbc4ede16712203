import QtQuick
import Quorvia

AudioSettingsView {
    objectName: "AudioSettingsPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "AudioSettings"
        textFormat: Text.PlainText
    }
}
