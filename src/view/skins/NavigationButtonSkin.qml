import QtQuick
import Quorvia

// Bottom-menu page buttons: an outlined background, the picture, and the badge dot over it.
Item {
    id: skin
    property SkinnableButton hostComponent
    property color backgroundColor: MainshellStyle.background
    property color pressedColor: MainshellStyle.backgroundPressed
    implicitWidth: MainshellStyle.dp(56)
    implicitHeight: MainshellStyle.dp(48)
    state: hostComponent ? hostComponent.skinState : "disabled"

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: skin.backgroundColor
        border.color: MainshellStyle.outline
        border.width: 1
    }
    IconImage {
        id: image
        objectName: "image"
        anchors.centerIn: parent
        width: MainshellStyle.dp(32)
        height: width
        name: skin.hostComponent ? skin.hostComponent.icon : ""
    }
    Rectangle {
        id: notification
        objectName: "notification"
        visible: false
        width: MainshellStyle.dp(10)
        height: width
        radius: width / 2
        color: MainshellStyle.badge
        x: image.x + image.width - width / 2
        y: image.y - height / 4
    }

    states: [
        State { name: "disabled" },
        State { name: "down"; PropertyChanges { target: background; color: skin.pressedColor } },
        State { name: "over" },
        State { name: "up" }
    ]
}
