import QtQuick
import Quorvia

// Top-bar buttons: a gradient background, then the picture (the host's "backgroundImage" when
// it has one, as the microphone button does, else its icon).
Item {
    id: skin
    property SkinnableButton hostComponent
    property color topColor: MainshellStyle.buttonTop
    property color bottomColor: MainshellStyle.buttonBottom
    property color topPressedColor: MainshellStyle.buttonTopPressed
    property color bottomPressedColor: MainshellStyle.buttonBottomPressed
    implicitWidth: MainshellStyle.dp(48)
    implicitHeight: MainshellStyle.dp(48)
    state: hostComponent ? hostComponent.skinState : "disabled"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { id: top; position: 0; color: skin.topColor }
            GradientStop { id: bottom; position: 1; color: skin.bottomColor }
        }
    }
    IconImage {
        objectName: "picture"
        anchors.centerIn: parent
        width: MainshellStyle.dp(32)
        height: width
        opacity: skin.state === "disabled" ? 0.5 : 1
        name: {
            const h = skin.hostComponent
            if (!h) return ""
            if (h.backgroundImage !== undefined && String(h.backgroundImage) !== "") return h.backgroundImage
            return h.icon
        }
    }

    states: [
        State { name: "disabled" },
        State {
            name: "down"
            PropertyChanges { target: top; color: skin.topPressedColor }
            PropertyChanges { target: bottom; color: skin.bottomPressedColor }
        },
        State { name: "over" },
        State { name: "up" }
    ]
}
