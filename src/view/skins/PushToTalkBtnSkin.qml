import QtQuick
import Quorvia

// The push-to-talk button: a circle with the microphone icon; disabled (the user is muted) it
// greys the circle and shows the microphone-off icon.
Item {
    id: skin
    property SkinnableButton hostComponent
    property color ellipseColor: MainshellStyle.accent
    property color ellipsePressedColor: MainshellStyle.accentPressed
    property color ellipseDisabledColor: MainshellStyle.accentDisabled
    implicitWidth: MainshellStyle.dp(96)
    implicitHeight: MainshellStyle.dp(96)
    state: hostComponent ? hostComponent.skinState : "disabled"

    Rectangle { anchors.fill: parent; color: MainshellStyle.background }
    Rectangle {
        id: ellipse
        objectName: "ellipse"
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.8
        height: width
        radius: width / 2
        color: skin.ellipseColor
    }
    IconSkin {
        id: micIcon
        objectName: "micIcon"
        anchors.centerIn: ellipse
        width: MainshellStyle.dp(48)
        height: width
        styleName: "iconStyle micIconStyle"
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: MainshellStyle.line
    }

    states: [
        State {
            name: "disabled"
            PropertyChanges { target: ellipse; color: skin.ellipseDisabledColor }
            PropertyChanges { target: micIcon; styleName: "iconStyle micOffIconStyle" }
        },
        State { name: "down"; PropertyChanges { target: ellipse; color: skin.ellipsePressedColor } },
        State { name: "over" },
        State { name: "up" }
    ]
}
