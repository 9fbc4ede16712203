import QtQuick
import Quorvia

CameraSettingsView {
    objectName: "CameraSettingsPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "CameraSettings"
        textFormat: Text.PlainText
    }
}
