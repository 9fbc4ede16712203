import QtQuick
import Quorvia

// The chat page's send button: a background and the send picture, no label.
Item {
    id: skin
    property SkinnableButton hostComponent
    property color backgroundColor: MainshellStyle.background
    property color pressedColor: MainshellStyle.backgroundPressed
    implicitWidth: MainshellStyle.dp(48)
    implicitHeight: MainshellStyle.dp(48)
    state: hostComponent ? hostComponent.skinState : "disabled"

    Rectangle { id: background; anchors.fill: parent; color: skin.backgroundColor }
    IconImage {
        anchors.centerIn: parent
        width: MainshellStyle.dp(32)
        height: width
        name: MainshellStyle.icon("ic_send_black_32dip")
    }

    states: [
        State { name: "disabled" },
        State { name: "down"; PropertyChanges { target: background; color: skin.pressedColor } },
        State { name: "over" },
        State { name: "up" }
    ]
}
