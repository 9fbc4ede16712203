import QtQuick
import Quorvia
import QtQuick.Templates as T

// Radio buttons: a round box that darkens when hovered and pressed, the dot in the selected
// states, the label beside the box, all at half opacity when disabled.
Item {
    id: skin
    property T.AbstractButton hostComponent
    implicitWidth: box.width + MainshellStyle.dp(8) + labelDisplay.implicitWidth
    implicitHeight: Math.max(box.height, labelDisplay.implicitHeight)
    readonly property bool selected: hostComponent ? hostComponent.checked : false
    readonly property string base: !hostComponent || !hostComponent.enabled ? "disabled"
                                 : hostComponent.pressed ? "down"
                                 : hostComponent.hovered ? "over" : "up"
    state: selected ? base + "AndSelected" : base

    Rectangle {
        id: box
        width: MainshellStyle.dp(20)
        height: width
        radius: width / 2
        anchors.verticalCenter: parent.verticalCenter
        border.color: MainshellStyle.outline
        color: MainshellStyle.background
        Rectangle {
            id: dot
            objectName: "dot"
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            visible: false
            color: dotFill.color
            QtObject { id: dotFill; objectName: "dotFill"; property color color: MainshellStyle.text }
        }
    }
    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors { left: box.right; leftMargin: MainshellStyle.dp(8); verticalCenter: parent.verticalCenter }
        text: skin.hostComponent ? skin.hostComponent.text : ""
        textFormat: Text.PlainText
        color: MainshellStyle.text
    }

    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { target: box; color: MainshellStyle.line } },
        State { name: "down"; PropertyChanges { target: box; color: MainshellStyle.backgroundPressed } },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "upAndSelected"; PropertyChanges { target: dot; visible: true } },
        State {
            name: "overAndSelected"
            PropertyChanges { target: dot; visible: true }
            PropertyChanges { target: box; color: MainshellStyle.line }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: dot; visible: true }
            PropertyChanges { target: box; color: MainshellStyle.backgroundPressed }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: dot; visible: true }
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
