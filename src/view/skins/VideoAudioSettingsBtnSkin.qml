import QtQuick
import Quorvia

// The profile page's menu rows: icon, label and an arrow; disabled rows are half transparent.
Item {
    id: skin
    property SkinnableButton hostComponent
    property color backgroundColor: MainshellStyle.background
    property color pressedColor: MainshellStyle.backgroundPressed
    implicitWidth: MainshellStyle.dp(320)
    implicitHeight: MainshellStyle.dp(56)
    state: hostComponent ? hostComponent.skinState : "disabled"

    Rectangle { id: background; anchors.fill: parent; color: skin.backgroundColor }
    IconImage {
        id: iconImage
        objectName: "iconImage"
        anchors { left: parent.left; leftMargin: MainshellStyle.dp(12); verticalCenter: parent.verticalCenter }
        width: MainshellStyle.dp(32)
        height: width
        name: skin.hostComponent ? skin.hostComponent.icon : ""
    }
    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors { left: iconImage.right; leftMargin: MainshellStyle.dp(12); right: arrow.left; verticalCenter: parent.verticalCenter }
        text: skin.hostComponent ? skin.hostComponent.label : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MainshellStyle.text
        font.pixelSize: MainshellStyle.dp(16)
    }
    IconImage {
        id: arrow
        anchors { right: parent.right; rightMargin: MainshellStyle.dp(8); verticalCenter: parent.verticalCenter }
        width: MainshellStyle.dp(32)
        height: width
        name: MainshellStyle.icon("ic_keyboard_arrow_right_black_32dip")
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: MainshellStyle.line
    }

    states: [
        State {
            name: "disabled"
            PropertyChanges { target: iconImage; opacity: 0.5 }
            PropertyChanges { target: labelDisplay; opacity: 0.5 }
            PropertyChanges { target: arrow; opacity: 0.5 }
        },
        State { name: "down"; PropertyChanges { target: background; color: skin.pressedColor } },
        State { name: "over" },
        State { name: "up" }
    ]
}
