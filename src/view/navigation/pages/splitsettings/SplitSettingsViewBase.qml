import QtQuick
import Quorvia

SplitSettingsView {
    objectName: "SplitSettingsPage"

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "SplitSettings"
        textFormat: Text.PlainText
    }
}
