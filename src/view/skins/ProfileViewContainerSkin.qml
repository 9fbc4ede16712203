import QtQuick
import Quorvia

// Containers of the profile page: a rectangle with a gradient border around contentGroup.
Item {
    id: skin
    default property alias content: contentGroup.data
    state: enabled ? "normal" : "disabled"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: MainshellStyle.outline }
            GradientStop { position: 1; color: MainshellStyle.line }
        }
        Rectangle { anchors { fill: parent; margins: 1 } color: MainshellStyle.background }
    }
    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors { fill: parent; margins: 1 }
    }

    states: [State { name: "normal" }, State { name: "disabled" }]
}
