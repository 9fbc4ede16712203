import QtQuick
import Quorvia

// Admit and refuse buttons of a waiting guest: an outlined background and the host's picture.
Item {
    id: skin
    property SkinnableButton hostComponent
    property color backgroundColor: MainshellStyle.background
    property color pressedColor: MainshellStyle.backgroundPressed
    implicitWidth: MainshellStyle.dp(40)
    implicitHeight: MainshellStyle.dp(40)
    state: hostComponent ? hostComponent.skinState : "disabled"

    Rectangle {
        id: background
        anchors.fill: parent
        radius: MainshellStyle.dp(4)
        color: skin.backgroundColor
        border.color: MainshellStyle.outline
        border.width: 1
    }
    IconImage {
        anchors.centerIn: parent
        width: MainshellStyle.dp(32)
        height: width
        name: skin.hostComponent ? skin.hostComponent.icon : ""
    }

    states: [
        State { name: "disabled" },
        State { name: "down"; PropertyChanges { target: background; color: skin.pressedColor } },
        State { name: "over" },
        State { name: "up" }
    ]
}
