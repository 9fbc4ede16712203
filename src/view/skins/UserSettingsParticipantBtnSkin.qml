import QtQuick
import Quorvia

// The user details page's action buttons: a background and the label.
Item {
    id: skin
    property SkinnableButton hostComponent
    property color backgroundColor: MainshellStyle.background
    property color pressedColor: MainshellStyle.backgroundPressed
    implicitWidth: MainshellStyle.dp(280)
    implicitHeight: MainshellStyle.dp(48)
    state: hostComponent ? hostComponent.skinState : "disabled"

    Rectangle { id: background; anchors.fill: parent; color: skin.backgroundColor }
    Text {
        objectName: "labelDisplay"
        anchors { fill: parent; leftMargin: MainshellStyle.dp(16) }
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.label : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MainshellStyle.text
        font.pixelSize: MainshellStyle.dp(16)
    }

    states: [
        State { name: "disabled" },
        State { name: "down"; PropertyChanges { target: background; color: skin.pressedColor } },
        State { name: "over" },
        State { name: "up" }
    ]
}
