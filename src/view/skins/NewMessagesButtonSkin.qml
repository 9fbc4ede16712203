import QtQuick
import Quorvia

// The unread count of a chat-list row: a round background and the count as the label.
Item {
    id: skin
    property SkinnableButton hostComponent
    implicitWidth: Math.max(implicitHeight, labelDisplay.implicitWidth + MainshellStyle.dp(12))
    implicitHeight: MainshellStyle.dp(24)
    state: hostComponent ? hostComponent.skinState : "disabled"

    Rectangle { anchors.fill: parent; radius: height / 2; color: MainshellStyle.accent }
    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.centerIn: parent
        text: skin.hostComponent ? skin.hostComponent.label : ""
        textFormat: Text.PlainText
        color: MainshellStyle.textInverse
        font.pixelSize: MainshellStyle.dp(13)
    }

    states: [State { name: "disabled" }, State { name: "down" }, State { name: "over" }, State { name: "up" }]
}
