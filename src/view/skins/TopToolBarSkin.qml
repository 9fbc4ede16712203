import QtQuick
import Quorvia

// The top bar: a two-colour gradient behind the bar's children, which go into contentGroup.
Item {
    id: skin
    default property alias content: contentGroup.data
    property color topColor: MainshellStyle.barTop
    property color bottomColor: MainshellStyle.barBottom
    state: enabled ? "normal" : "disabled"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: skin.topColor }
            GradientStop { position: 1; color: skin.bottomColor }
        }
    }
    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }

    states: [State { name: "disabled" }, State { name: "normal" }]
}
